/*
 * Builds a synthetic IDX text in memory from a fixed head, numbered data rows and a fixed tail.
 * Row values come from the row number by integer arithmetic alone, so equal arguments give equal
 * bytes. Rows are appended straight to the result's text, without a temporary string for each.
 */
#include "bench/idx_generator.h"

#include <charconv>
#include <cstdint>

namespace trevalo {

namespace {

constexpr std::string_view Head =
    "HEADER\r\n"
    "\tVERSION\t\"2.0\"\r\n"
    "\tSYSTEM\t\"Trevalo benchmark\"\r\n"
    "\tUNITS\r\n"
    "\t\tLINEAR\t\"M\"\r\n"
    "\t\tANGULAR\t\"DMS\"\r\n"
    "\tEND UNITS\r\n"
    "END HEADER\r\n"
    "DATABASE\r\n"
    "\tPOINTS(PointNo,\tPointID,\tEast,\tNorth,\tElevation,\tCode,\tDate,\tCLASS)\r\n";

constexpr std::string_view Tail =
    "\tEND POINTS\r\n"
    "END DATABASE\r\n"
    "THEMINFO\r\n"
    "\tTHEME(Name,\tColour)\r\n"
    "\t\t\"Default\",\t0;\r\n"
    "\tEND THEME\r\n"
    "END THEMINFO\r\n";

void AppendNumber(std::string& out, std::uint64_t n) {
  // The largest 64-bit value has 20 digits, so to_chars cannot run out of room.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// A value with three decimals made from thousandths, without any locale.
void AppendThousandths(std::string& out, std::uint64_t thousandths) {
  AppendNumber(out, thousandths / 1000);
  out += '.';
  const std::uint64_t fraction = thousandths % 1000;
  // Digit by digit to keep leading zeros: 6543218042 leaves 42, written as "042".
  out += static_cast<char>('0' + fraction / 100);
  out += static_cast<char>('0' + fraction / 10 % 10);
  out += static_cast<char>('0' + fraction % 10);
}

}  // namespace

TGeneratedIdx GenerateIdx(std::size_t minBytes, std::string_view rowClass) {
  TGeneratedIdx idx;
  std::string& out = idx.text;
  out.reserve(minBytes + 256);
  out += Head;
  // Tail is counted before it is appended, so the finished text reaches minBytes; if Head and Tail
  // alone do, rows stays 0.
  for (std::uint64_t row = 1; out.size() + Tail.size() < minBytes; ++row) {
    idx.rows = row;
    // A walk over a few kilometres of a grid near 6.5 million north, 7.6 million east.
    const std::uint64_t step = row * 7919 % 4000000;
    out += '\t';
    AppendNumber(out, row);
    out += ",\t\"P";
    AppendNumber(out, row);
    out += "\",\t";
    // As step stays below 4000000, this runs from 6543210.123 to at most 6547210.122.
    AppendThousandths(out, 6543210123 + step);
    out += ",\t";
    AppendThousandths(out, 7654321456 + step * 3 % 4000000);
    out += ",\t";
    AppendThousandths(out, 123456 + row * 37 % 100000);
    out += ",\tCODE,\t2024-01-01,\t";
    out += rowClass;
    out += ";\r\n";
  }
  out += Tail;
  return idx;
}

}  // namespace trevalo
