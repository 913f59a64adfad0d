// The host's arguments as the library's values, and the library's values as fields of a result. What cannot be
// converted throws EConvertError.
#pragma once

#include <string>
#include <string_view>

#include "common/amount.h"
#include "common/date_time.h"

// An argument with its name in the header, for the message.
#define NAMED(argument) #argument, argument

namespace zelt::api {

[[noreturn]] void ThrowInvalidArgument(std::string_view name, std::string_view value);

// A null pointer is the empty text.
std::string Text(const char* text);
std::string XmlText(const char* xml);
bool IsGiven(const char* text);  // not blank

int Integer(const char* text);
Amount Fixed(const char* name, double value);
double Real(const char* name, double value);  // unchanged

// In the user's formats.
Amount Decimal(const char* name, const char* text);
DateTime Moment(const char* name, const char* text);
DateTime Day(const char* name, const char* text);

// One character for each byte, so that the host's conversion to ANSI gives the document's own bytes.
std::string XmlField(std::string_view xml);

}  // namespace zelt::api
