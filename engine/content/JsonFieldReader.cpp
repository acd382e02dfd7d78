/*
 * Reads visited fields out of a JSON tree, with a stack of frames holding one entry for each open
 * record or array. Reads go through Locate, which looks a name up in an object or takes the next
 * element of an array, and also builds the path used in messages. Values are checked before they
 * are stored, so a failed read leaves the field as it was. A Begin call that returned true needs
 * its matching End call; one that returned false pushed no frame and must not get one. Finish
 * belongs after the last field.
 */
#include "engine/content/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/ContentContext.h"
#include "engine/math/Quat.h"

namespace Engine {
namespace {

// A whole number, from an integer or a float without a fraction (tools may write 3.0).
bool ToWhole(const nlohmann::json& value, long double& out) {
    // Tested first because is_number_integer is also true for unsigned values, and one above the
    // int64 maximum would not survive being read as int64.
    if (value.is_number_unsigned()) {
        out = static_cast<long double>(value.get<std::uint64_t>());
        return true;
    }
    if (value.is_number_integer()) {
        out = static_cast<long double>(value.get<std::int64_t>());
        return true;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Infinity equals its own truncation, so it has to be excluded separately. 3.0 passes and
        // 3.5 does not.
        if (std::isfinite(number) && std::trunc(number) == number) {
            out = number;
            return true;
        }
    }
    return false;
}

// Converts a whole number to T, checking the range before any cast so that a value is refused
// rather than wrapped. For int32, 3.0 gives 3, while 3000000000 is out of range. out is written
// only on success, error only on failure.
template <class T>
bool ToInteger(const nlohmann::json& value, T& out, std::string& error) {
    long double whole = 0;
    if (!ToWhole(value, whole)) {
        error = "expected an integer";
        return false;
    }
    if (whole < static_cast<long double>(std::numeric_limits<T>::min()) ||
        whole > static_cast<long double>(std::numeric_limits<T>::max())) {
        error = "the integer is out of range";
        return false;
    }
    // Integers are read again from the source because long double may be no wider than double on
    // some platforms. There 9007199254740993 would come back as 9007199254740992.
    if (value.is_number_unsigned()) {
        out = static_cast<T>(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        out = static_cast<T>(value.get<std::int64_t>());
    } else {
        out = static_cast<T>(whole);
    }
    return true;
}

} // namespace

JsonFieldReader::JsonFieldReader(const nlohmann::json& node, std::string path, ContentContext& context,
                                 bool strict)
    : _context(context), _strict(strict) {
    // The root frame stays on the stack for the reader's whole life. Frames point into the
    // document, which must outlive the reader and stay unchanged.
    _frames.push_back(Frame{&node, std::move(path), 0, {}});
}

void JsonFieldReader::Finish() {
    if (_strict && !_frames.empty()) {
        WarnUnasked(_frames.front());
        // Makes a second Finish do nothing instead of repeating the warnings.
        _strict = false;
    }
}

// Joins with a dot, so "fields" and "_speed" give "fields._speed". At an unnamed top level the
// name stands alone, without a leading dot.
std::string JsonFieldReader::ChildPath(std::string_view name) const {
    const std::string& parent = _frames.back().Path;
    if (parent.empty()) {
        return std::string(name);
    }
    return parent + "." + std::string(name);
}

// In an array the name is ignored and each call uses up one element, even if the caller then
// rejects it, so a bad element does not shift the ones after it. The third read in "items" gets
// the path "items[2]". Callers treat null as a missing field and return without an error.
const nlohmann::json* JsonFieldReader::Locate(std::string_view name, std::string& path) {
    Frame& frame = _frames.back();
    if (frame.Node->is_array()) {
        if (frame.NextIndex >= frame.Node->size()) {
            return nullptr;
        }
        path = frame.Path + "[" + std::to_string(frame.NextIndex) + "]";
        return &(*frame.Node)[frame.NextIndex++];
    }
    path = ChildPath(name);
    // BeginObject and BeginArray check the kind before pushing, so only the node given to the
    // constructor can be neither object nor array. Its fields then all count as missing.
    if (!frame.Node->is_object()) {
        return nullptr;
    }
    if (_strict) {
        // Recorded before the lookup, so a name counts as asked for whether or not the file has it
        // or its value is valid.
        frame.Asked.emplace_back(name);
    }
    auto found = frame.Node->find(std::string(name));
    return found != frame.Node->end() ? &*found : nullptr;
}

// Compares only the direct keys of this frame; nested records are compared at their own EndObject.
// If the file has "_speed" and "_sped" and only "_speed" was asked for, the warning names "_sped".
void JsonFieldReader::WarnUnasked(const Frame& frame) {
    if (!frame.Node->is_object()) {
        return;
    }
    for (const auto& item : frame.Node->items()) {
        if (std::find(frame.Asked.begin(), frame.Asked.end(), item.key()) == frame.Asked.end()) {
            const std::string path = frame.Path.empty() ? item.key() : frame.Path + "." + item.key();
            _context.Warning(path, "unknown field (not read)");
        }
    }
}

void JsonFieldReader::Field(std::string_view name, bool& value) {
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return;
    }
    // There is no conversion from other kinds: 1 and "true" are both errors.
    if (!source->is_boolean()) {
        _context.Error(path, "expected true or false");
        return;
    }
    value = source->get<bool>();
}

// Shared by both integer widths; T sets the accepted range. The result goes through a local, so a
// rejected number leaves value alone.
template <class T>
void JsonFieldReader::ReadInteger(std::string_view name, T& value) {
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return;
    }
    std::string error;
    T read{};
    if (!ToInteger(*source, read, error)) {
        _context.Error(path, error);
        return;
    }
    value = read;
}

void JsonFieldReader::Field(std::string_view name, std::int32_t& value) {
    ReadInteger(name, value);
}

void JsonFieldReader::Field(std::string_view name, std::int64_t& value) {
    ReadInteger(name, value);
}

void JsonFieldReader::Field(std::string_view name, float& value) {
    // Starting from the current value lets the double overload leave it in place when the field is
    // missing or wrong. Going from float to double and back does not change it.
    double wide = value;
    Field(name, wide);
    value = static_cast<float>(wide);
}

void JsonFieldReader::Field(std::string_view name, double& value) {
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return;
    }
    // Integers are numbers too, so 3 is accepted for a floating-point field.
    if (!source->is_number()) {
        _context.Error(path, "expected a number");
        return;
    }
    value = source->get<double>();
}

void JsonFieldReader::Field(std::string_view name, std::string& value) {
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return;
    }
    if (!source->is_string()) {
        _context.Error(path, "expected a string");
        return;
    }
    value = source->get<std::string>();
}

// Reads an array whose length must equal the vector's component count. With integers set, elements
// follow ToInteger, so 1.0 is accepted and 1.5 is not.
template <class Vector>
void JsonFieldReader::ReadVector(std::string_view name, Vector& value, bool integers) {
    constexpr auto size = static_cast<std::size_t>(Vector::length());
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return;
    }
    const std::string expected =
        "expected an array of " + std::to_string(size) + (integers ? " integers" : " numbers");
    if (!source->is_array() || source->size() != size) {
        _context.Error(path, expected);
        return;
    }
    // Filled as a copy so that an error in a later element discards the earlier ones. For a vec3,
    // [1, 2, "x"] keeps the whole old vector.
    Vector read = value;
    for (std::size_t i = 0; i < size; ++i) {
        const nlohmann::json& element = (*source)[i];
        std::string error;
        if (integers) {
            std::int32_t component = 0;
            if (!ToInteger(element, component, error)) {
                // The message about the whole array replaces the one from ToInteger, so each bad
                // element is reported alike.
                _context.Error(path, expected);
                return;
            }
            read[static_cast<int>(i)] = static_cast<typename Vector::value_type>(component);
        } else {
            if (!element.is_number()) {
                _context.Error(path, expected);
                return;
            }
            read[static_cast<int>(i)] = static_cast<typename Vector::value_type>(element.get<double>());
        }
    }
    value = read;
}

void JsonFieldReader::Field(std::string_view name, glm::vec2& value) {
    ReadVector(name, value, false);
}

void JsonFieldReader::Field(std::string_view name, glm::vec3& value) {
    ReadVector(name, value, false);
}

void JsonFieldReader::Field(std::string_view name, glm::vec4& value) {
    ReadVector(name, value, false);
}

void JsonFieldReader::Field(std::string_view name, glm::ivec2& value) {
    ReadVector(name, value, true);
}

void JsonFieldReader::Field(std::string_view name, glm::ivec3& value) {
    ReadVector(name, value, true);
}

void JsonFieldReader::Field(std::string_view name, glm::quat& value) {
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return;
    }
    // Checks the length and every element first, because get<float> throws on an element that is
    // not a number.
    auto numbers = [](const nlohmann::json& array, std::size_t size) {
        return array.is_array() && array.size() == size &&
               std::all_of(array.begin(), array.end(), [](const nlohmann::json& n) { return n.is_number(); });
    };
    glm::quat read;
    if (numbers(*source, 4)) {
        // The file order is x, y, z, w but this constructor takes w first, hence index 3 at the
        // front.
        read = glm::quat((*source)[3].get<float>(), (*source)[0].get<float>(), (*source)[1].get<float>(),
                         (*source)[2].get<float>());
    } else if (source->is_object() && source->size() == 1 && source->contains("euler") &&
               numbers((*source)["euler"], 3)) {
        const nlohmann::json& euler = (*source)["euler"];
        // Reached only when "euler" is the object's sole key; an extra key makes the value an
        // error.
        read = Quat::Euler(euler[0].get<float>(), euler[1].get<float>(), euler[2].get<float>());
    } else {
        _context.Error(path, "expected [x, y, z, w] or {\"euler\": [x, y, z]}");
        return;
    }
    // Must precede normalize, which would divide by a length of almost zero.
    if (glm::length(read) < 1e-6f) {
        _context.Error(path, "a rotation cannot be the zero quaternion");
        return;
    }
    // The file need not hold a unit quaternion: [0, 0, 0, 2] is stored with w 1.
    value = glm::normalize(read);
}

// The JSON kind alone decides the new variant's kind; the kind it held before plays no part. An
// explicit null empties it, while a missing field keeps it.
void JsonFieldReader::Field(std::string_view name, Variant& value) {
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return;
    }
    std::string error;
    if (source->is_null()) {
        value = Variant();
    } else if (source->is_boolean()) {
        value = Variant(source->get<bool>());
    } else if (source->is_number_integer()) {
        std::int32_t number = 0;
        if (!ToInteger(*source, number, error)) {
            _context.Error(path, error);
            return;
        }
        value = Variant(number);
    } else if (source->is_number()) {
        value = Variant(source->get<float>());
    } else if (source->is_string()) {
        value = Variant(source->get<std::string>());
    } else if (source->is_object()) {
        Object* target = nullptr;
        if (!_context.ResolveReference(*source, target, error)) {
            _context.Error(path, error);
            return;
        }
        // A reference that resolves to nothing is stored as an empty variant, not as an object
        // variant holding null.
        value = target != nullptr ? Variant(target) : Variant();
    } else {
        _context.Error(path, "expected true, false, a number, a string, a reference or null");
    }
}

// Accepts a member name or a whole number. Numbers are not checked against the defined members, so
// values that JsonFieldWriter had to write as numbers can be read back.
void JsonFieldReader::EnumField(std::string_view name, std::int64_t& value, const EnumInfo& info) {
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return;
    }
    if (source->is_string()) {
        if (auto parsed = info.Parse(source->get<std::string>())) {
            value = *parsed;
            return;
        }
        _context.Error(path, "unknown member '" + source->get<std::string>() + "' of " + info.GetFullName());
        return;
    }
    std::string error;
    std::int64_t number = 0;
    if (!ToInteger(*source, number, error)) {
        // The message from ToInteger is replaced, since a member name is the form normally
        // expected here.
        _context.Error(path, "expected a member name of " + info.GetFullName());
        return;
    }
    value = number;
}

void JsonFieldReader::Reference(std::string_view name, ReferenceSlot& slot) {
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return;
    }
    Object* target = nullptr;
    std::string error;
    // Resolving and assigning fail separately: this step reports a reference that cannot be
    // resolved, the next one an object that was found but does not fit the slot.
    if (!_context.ResolveReference(*source, target, error)) {
        _context.Error(path, error);
        return;
    }
    if (!AssignReference(slot, target)) {
        _context.Error(path, "expected a reference to " + slot.TargetTypeName() + ", not to " +
                                 DescribeObject(*target));
    }
}

// Returns false for both a missing and a wrong value, and only the wrong one is reported. Until
// EndObject, names are looked up inside the new frame.
bool JsonFieldReader::BeginObject(std::string_view name) {
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return false;
    }
    if (!source->is_object()) {
        _context.Error(path, "expected an object");
        return false;
    }
    _frames.push_back(Frame{source, std::move(path), 0, {}});
    return true;
}

void JsonFieldReader::EndObject() {
    if (_strict) {
        // Has to run before the pop, while the frame still holds the names asked for.
        WarnUnasked(_frames.back());
    }
    _frames.pop_back();
}

bool JsonFieldReader::BeginArray(std::string_view name, std::size_t& count) {
    std::string path;
    const nlohmann::json* source = Locate(name, path);
    if (source == nullptr) {
        return false;
    }
    if (!source->is_array()) {
        _context.Error(path, "expected an array");
        return false;
    }
    // Set only on success, so the caller's count is unchanged when false is returned. An empty
    // array succeeds with a count of 0 and still needs EndArray.
    count = source->size();
    _frames.push_back(Frame{source, std::move(path), 0, {}});
    return true;
}

void JsonFieldReader::EndArray() {
    // Elements are matched by position, not by name, so there are no unasked names to warn about.
    _frames.pop_back();
}

void JsonFieldReader::ReportError(std::string_view name, std::string_view message) {
    // An empty name puts the error on the current record or array itself.
    _context.Error(name.empty() ? CurrentPath() : ChildPath(name), message);
}

} // namespace Engine
