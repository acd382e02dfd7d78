/*
 * Implements what each kind of debug cell does when the menu activates it and how it produces its
 * value text. Labels pull their text from a provider on each request, toggles and pickers keep
 * state and raise an event only when the value really changes, and links build a page and hand it
 * to the menu. Constructors reject empty callables and unknown enumeration values, so the later
 * methods can use them unchecked.
 */
#include "engine/debug_menu/DebugCells.h"

#include <exception>
#include <stdexcept>

#include "engine/debug_menu/DebugInfoPage.h"
#include "engine/debug_menu/DebugMenu.h"
#include "engine/log/Log.h"

namespace Engine {

void DebugButtonCell::Activate(DebugMenu&) {
    EventPressed.Raise();
}

// The fixed text is wrapped in a closure that returns it, so GetValueText has a single path for
// both kinds of label.
DebugLabelCell::DebugLabelCell(std::string label, std::string value)
    : DebugCell(std::move(label)), _provider([value = std::move(value)] { return value; }) {}

DebugLabelCell::DebugLabelCell(std::string label, Provider provider)
    : DebugCell(std::move(label)), _provider(std::move(provider)) {
    if (!_provider) {
        throw std::invalid_argument("DebugLabelCell: the provider is empty");
    }
}

std::string DebugLabelCell::GetValueText() const {
    try {
        return _provider();
    } catch (const std::exception& error) {
        // The failure stops here, so one broken provider cannot cut short a dump of the whole
        // page.
        Log::Exception(error, "DebugLabelCell \"" + GetLabel() + "\"");
        return "<error>";
    }
}

void DebugLabelCell::Activate(DebugMenu&) {}

void DebugToggleCell::SetValue(bool value) {
    if (_value == value) {
        return;
    }
    // Stored before the event, so a handler calling GetValue sees the new value, and one setting
    // the same value again returns early instead of recursing.
    _value = value;
    EventValueChanged.Raise(value);
}

void DebugToggleCell::Activate(DebugMenu&) {
    SetValue(!_value);
}

DebugEnumPickerCell::DebugEnumPickerCell(std::string label, const EnumInfo& info, std::int64_t active)
    : DebugCell(std::move(label)), _info(info) {
    const auto& members = _info.GetMembers();
    // Next and Previous divide by the member count, so an empty table must be refused here.
    if (members.empty()) {
        throw std::invalid_argument("DebugEnumPickerCell: " + _info.GetFullName() + " has no members");
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].Value == active) {
            _index = i;
            return;
        }
    }
    throw std::invalid_argument("DebugEnumPickerCell: " + std::to_string(active) + " is not a member of " +
                                _info.GetFullName());
}

std::int64_t DebugEnumPickerCell::GetActiveValue() const {
    return _info.GetMembers()[_index].Value;
}

void DebugEnumPickerCell::SetActiveValue(std::int64_t value) {
    const auto& members = _info.GetMembers();
    // The first match wins: when two members share a value, the earlier one's name is shown.
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].Value == value) {
            Select(i);
            return;
        }
    }
    throw std::invalid_argument("DebugEnumPickerCell: " + std::to_string(value) + " is not a member of " +
                                _info.GetFullName());
}

void DebugEnumPickerCell::Next() {
    Select((_index + 1) % _info.GetMembers().size());
}

void DebugEnumPickerCell::Previous() {
    const std::size_t count = _info.GetMembers().size();
    // The index is unsigned, so count is added before subtracting: with 3 members, index 0 gives
    // (0 + 3 - 1) % 3 = 2, the last.
    Select((_index + count - 1) % count);
}

std::string DebugEnumPickerCell::GetValueText() const {
    return std::string(_info.GetMembers()[_index].Name);
}

void DebugEnumPickerCell::Activate(DebugMenu&) {
    Next();
}

void DebugEnumPickerCell::Select(std::size_t index) {
    // Members sharing a value are one choice: only a change of value is reported.
    const std::int64_t previous = GetActiveValue();
    // The index moves even when no event follows, so stepping between two names for one value
    // still changes the text shown.
    _index = index;
    if (GetActiveValue() != previous) {
        EventActiveValueChanged.Raise(GetActiveValue());
    }
}

DebugPageLinkCell::DebugPageLinkCell(std::string label, Factory factory)
    : DebugCell(std::move(label)), _factory(std::move(factory)) {
    if (!_factory) {
        throw std::invalid_argument("DebugPageLinkCell: the factory is empty");
    }
}

DebugPageLinkCell::DebugPageLinkCell(std::string label, BuiltinDebugPage page)
    : DebugPageLinkCell(std::move(label), [page] { return std::make_unique<DebugInfoPage>(page); }) {}

void DebugPageLinkCell::Activate(DebugMenu& menu) {
    // The factory runs on every activation, so each visit gets a fresh page, owned by the menu.
    menu.OpenPage(_factory());
}

} // namespace Engine
