/*
 * Converts text between Windows-1250 bytes and UTF-8 through a table built once with iconv.
 * fromCp1250 copies ASCII runs unchanged and looks up the UTF-8 text of each higher byte. toCp1250
 * decodes UTF-8 strictly and maps each code point back through a reverse map. A byte the table has
 * no text for, and a character it has no byte for, both become "?". If iconv cannot open the
 * conversion, the table holds ASCII only and every higher byte or character is replaced.
 */
#include "core/Cp1250.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <unordered_map>

namespace core {
namespace {

// The code page as a table, asked of glibc's iconv once: the UTF-8 text of every byte, empty
// for the undefined ones.
struct CodePage {
    std::array<std::string, 256> text;
    // Filled only for bytes 0x80 and above that iconv converted.
    std::unordered_map<std::uint32_t, char> byteOf;  // code point to byte, above ASCII
};

// Decodes iconv's output for one byte. For this code page that output is two or three UTF-8 bytes,
// and a single byte is returned as is. Example: C5 99 gives (0x05 << 6) | 0x19 = 0x159.
std::uint32_t codePoint(const std::string& utf8)
{
    const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(utf8[i]); };
    if (utf8.size() == 2)
        return (b(0) & 0x1Fu) << 6 | (b(1) & 0x3Fu);
    if (utf8.size() == 3)
        return (b(0) & 0x0Fu) << 12 | (b(1) & 0x3Fu) << 6 | (b(2) & 0x3Fu);
    return b(0);
}

CodePage buildCodePage()
{
    CodePage page;
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
    for (int byte = 0; byte < 256; ++byte) {
        if (byte < 0x80) {
            page.text[byte] = std::string(1, static_cast<char>(byte));
            continue;
        }
        // Without a converter every high byte keeps an empty text and gets no reverse entry.
        if (cd == reinterpret_cast<iconv_t>(-1))
            continue;
        char in = static_cast<char>(byte);
        char out[8];
        char* inPtr = &in;
        char* outPtr = out;
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        // Resets the converter's state before each byte, so one byte's conversion cannot affect
        // the next.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // A byte iconv rejects keeps an empty text, which fromCp1250 turns into "?".
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            continue;
        page.text[byte].assign(out, outPtr);
        page.byteOf.emplace(codePoint(page.text[byte]), static_cast<char>(byte));
    }
    if (cd != reinterpret_cast<iconv_t>(-1))
        iconv_close(cd);
    return page;
}

const CodePage& codePage()
{
    static const CodePage page = buildCodePage();
    return page;
}

// Reads one UTF-8 sequence at i; returns its length, or 0 when it is broken.
std::size_t decodeUtf8(std::string_view text, std::size_t i, std::uint32_t& cp)
{
    const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = b(i);
    std::size_t length = 0;
    std::uint32_t min = 0;
    // A continuation byte 0x80 to 0xBF, the leads 0xC0 and 0xC1, and 0xF5 to 0xFF never start a
    // sequence here, so they return 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1Fu;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0Fu;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off at the end of the text counts as broken and is not read past the end.
    if (text.size() - i < length)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((b(i + k) & 0xC0u) != 0x80)
            return 0;
        cp = cp << 6 | (b(i + k) & 0x3Fu);
    }
    // Rejects overlong forms, values beyond U+10FFFF and UTF-16 surrogates. Example: E0 80 80
    // decodes to 0, which is below 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

std::string fromCp1250(std::string_view bytes)
{
    const CodePage& page = codePage();
    std::string out;
    // Reserves an eighth extra for high bytes that grow to two or three UTF-8 bytes; this is only
    // a size hint.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size();) {
        // Runs of ASCII are the same in UTF-8.
        std::size_t ascii = i;
        while (ascii < bytes.size() && static_cast<std::uint8_t>(bytes[ascii]) < 0x80)
            ++ascii;
        out.append(bytes, i, ascii - i);
        if (ascii == bytes.size())
            break;
        const std::string& text = page.text[static_cast<std::uint8_t>(bytes[ascii])];
        if (text.empty())
            out += '?';
        else
            out += text;
        i = ascii + 1;
    }
    return out;
}

std::string toCp1250(std::string_view text, std::size_t& replaced)
{
    const CodePage& page = codePage();
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // CR and LF are tested before the ASCII branch, which would otherwise copy them.
        if (c == '\r' || c == '\n') {
            out += '?';
            ++replaced;
            ++i;
            continue;
        }
        if (static_cast<std::uint8_t>(c) < 0x80) {
            out += c;
            ++i;
            continue;
        }
        std::uint32_t cp = 0;
        const std::size_t length = decodeUtf8(text, i, cp);
        const auto byte = length > 0 ? page.byteOf.find(cp) : page.byteOf.end();
        if (byte == page.byteOf.end()) {
            out += '?';
            ++replaced;
            // A broken sequence advances past its first byte only. Example: a trailing E2 82 gives
            // "?" for E2, then 82 is a lone continuation byte and gives a second "?", so replaced
            // rises by 2. An unmapped but valid character skips its whole length and gives one
            // "?".
            i += length > 0 ? length : 1;
            continue;
        }
        out += byte->second;
        i += length;
    }
    return out;
}

}  // namespace core
