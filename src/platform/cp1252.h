// Windows-1252 text: conversion to and from UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Appends the UTF-8 form of a code point (up to U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes the UTF-8 sequence at `pos` and moves past it; nothing (and `pos`
// unmoved) when it is malformed: cut short, a stray continuation byte, an
// overlong form (C0 80 for NUL, C0 8A for a line break), a surrogate
// (U+D800..U+DFFF) or a code point past U+10FFFF.
std::optional<char32_t> NextUtf8CodePoint(std::string_view text, std::size_t& pos);

// True when the whole text is well-formed UTF-8 in the sense above.
bool IsValidUtf8(std::string_view text);

// Every byte has a meaning: the five bytes that Windows-1252 leaves
// undefined map to the C1 control characters of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);

// Nothing when the text holds a character Windows-1252 cannot represent
// (or is not valid UTF-8): the caller decides how to keep it.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

}  // namespace platform
