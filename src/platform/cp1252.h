// Windows-1252 text: conversion to and from UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Appends the UTF-8 form of a code point below U+10000.
void AppendUtf8(std::string& out, char32_t codePoint);

// Every byte has a meaning: the five bytes that Windows-1252 leaves
// undefined map to the C1 control characters of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);

// Nothing when the text holds a character Windows-1252 cannot represent
// (or is not valid UTF-8): the caller decides how to keep it.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

}  // namespace platform
