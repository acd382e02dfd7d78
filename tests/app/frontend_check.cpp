// Checks of the front end's output files for the app tests:
//   frontend_check png FILE                  the PNG decodes and is not blank (many colours, none dominant)
//   frontend_check object DUMP NAME X Y Z    the scene dump holds an object NAME at world position X Y Z
//   frontend_check text DUMP TEXT            the scene dump lists TEXT among the visible UI texts
// Exit 0 when the check holds, 1 with a message otherwise.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include <zlib.h>

#include <nlohmann/json.hpp>

namespace {

// Runs one command-line check on a front-end output file and turns its outcome into the process's
// exit code. The picture check walks the PNG chunks by hand, verifies their CRCs, inflates the
// pixels with zlib and counts colours; the two dump checks parse JSON and search it. A failed
// check goes through one helper that prints the reason and yields 1, so each check stops at its
// first problem. PNG stores integers big-endian, hence this byte-by-byte read: 00 00 01 02 gives
// 258.
std::uint32_t ReadUint32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

int Fail(const std::string& message) {
    std::printf("FAIL: %s\n", message.c_str());
    return 1;
}

int CheckPng(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) {
        return Fail(path + " is not a PNG");
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> compressed;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so 12 bytes is the
    // smallest; with fewer left the walk ends.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = ReadUint32(&bytes[at]);
        if (at + 12 + length > bytes.size()) {
            return Fail("truncated chunk");
        }
        const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        const std::uint8_t* data = &bytes[at + 8];
        // The CRC covers the type and the data but not the length field, so it starts at offset 4
        // and spans length + 4 bytes.
        if (crc32(0L, &bytes[at + 4], length + 4) != ReadUint32(data + length)) {
            return Fail("bad CRC in chunk " + type);
        }
        if (type == "IHDR") {
            width = ReadUint32(data);
            height = ReadUint32(data + 4);
            // Bytes 8 and 9 of the header are bit depth and colour type, where 6 means RGBA. The
            // stride and the pixel reads below hold for this layout only.
            if (data[8] != 8 || data[9] != 6) {
                return Fail("expected 8-bit RGBA");
            }
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so the pieces are joined in
            // file order before inflating.
            compressed.insert(compressed.end(), data, data + length);
        }
        at += 12 + length;
    }
    if (width == 0 || height == 0) {
        return Fail("no image header");
    }
    // Each row has a filter byte ahead of its 4-byte pixels: a 3 by 2 picture has a stride of 13
    // and inflates to 26 bytes.
    const std::size_t stride = std::size_t(width) * 4 + 1;
    std::vector<std::uint8_t> raw(stride * height);
    uLongf rawSize = raw.size();
    // rawSize goes in as the buffer's capacity and comes out as the bytes written. Surplus data
    // makes uncompress fail; a short result is caught by the size comparison.
    if (uncompress(raw.data(), &rawSize, compressed.data(), compressed.size()) != Z_OK ||
        rawSize != raw.size()) {
        return Fail("pixel data does not inflate to the image size");
    }
    std::map<std::uint32_t, std::size_t> counts;
    for (std::uint32_t y = 0; y < height; ++y) {
        // Filter 0 stores a row unchanged, so the bytes can be read as pixels directly; other
        // filters would need undoing first.
        if (raw[y * stride] != 0) {
            return Fail("unexpected row filter");
        }
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = &raw[y * stride + 1 + x * 4];
            // Alpha is left out of the key, so pixels that differ only in alpha count as one
            // colour.
            ++counts[(std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]];
        }
    }
    std::size_t largest = 0;
    for (const auto& [colour, count] : counts) {
        largest = std::max(largest, count);
    }
    const double dominant = double(largest) / (double(width) * height);
    std::printf("%ux%u, %zu colours, largest share %.2f\n", width, height, counts.size(), dominant);
    // In a 100 by 100 picture, 9001 pixels of one colour fail the share limit, and so do 15
    // distinct colours however evenly spread.
    if (counts.size() < 16 || dominant > 0.9) {
        return Fail("the picture is blank or nearly so");
    }
    return 0;
}

// Parsing with exceptions off yields a discarded value on bad input. A file that cannot be opened
// reads as empty and ends the same way, so callers report both as not JSON.
bool LoadJson(const std::string& path, nlohmann::json& out) {
    std::ifstream file(path);
    out = nlohmann::json::parse(file, nullptr, false);
    return !out.is_discarded();
}

// Searches depth first, a parent before its children, and returns the first match or null. The
// pointer refers into the caller's document and is valid only while that lives. Every object
// visited needs a "children" entry, because indexing a const value does not create a missing key.
const nlohmann::json* FindObject(const nlohmann::json& objects, const std::string& name) {
    for (const nlohmann::json& object : objects) {
        if (object.value("name", "") == name) {
            return &object;
        }
        if (const nlohmann::json* found = FindObject(object["children"], name)) {
            return found;
        }
    }
    return nullptr;
}

int CheckObject(const std::string& path, const std::string& name, float x, float y, float z) {
    nlohmann::json dump;
    if (!LoadJson(path, dump)) {
        return Fail(path + " is not JSON");
    }
    for (const nlohmann::json& scene : dump["scenes"]) {
        // The first object with the name decides the result; a later namesake at the right
        // position is not tried.
        if (const nlohmann::json* object = FindObject(scene["objects"], name)) {
            const nlohmann::json& p = (*object)["transform"]["position"];
            const float expected[3] = {x, y, z};
            for (int i = 0; i < 3; ++i) {
                // The tolerance applies to each axis separately: for an expected 1.0, 1.005 passes
                // and 1.02 fails.
                if (std::abs(p[i].get<float>() - expected[i]) > 0.01f) {
                    return Fail(name + " is at " + p.dump() + ", not where expected");
                }
            }
            if (!object->value("activeInHierarchy", false)) {
                return Fail(name + " is not active");
            }
            return 0;
        }
    }
    return Fail("no object named " + name);
}

int CheckText(const std::string& path, const std::string& text) {
    nlohmann::json dump;
    if (!LoadJson(path, dump)) {
        return Fail(path + " is not JSON");
    }
    for (const nlohmann::json& entry : dump["texts"]) {
        // The whole string must match; a text that merely contains the wanted words does not
        // count.
        if (entry.value("text", "") == text) {
            return 0;
        }
    }
    return Fail("no visible text '" + text + "'");
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "png") {
        return CheckPng(args[1]);
    }
    if (args.size() == 6 && args[0] == "object") {
        return CheckObject(args[1], args[2], std::stof(args[3]), std::stof(args[4]), std::stof(args[5]));
    }
    if (args.size() == 3 && args[0] == "text") {
        return CheckText(args[1], args[2]);
    }
    std::fprintf(stderr, "usage: frontend_check png FILE | object DUMP NAME X Y Z | text DUMP TEXT\n");
    // Exit code 2 keeps a wrong command line distinct from a check that ran and failed.
    return 2;
}
