// What cyrillic_ids_cut_and_aligned_cp1251.idx gives as a TXT file, in UTF-8: IDs cut to their
// first 8 characters and right-aligned in 8 characters, so under Windows-1251 every ID fills the
// same 8 bytes and «Реп.12» and «Реп.13» stay two points.
#pragma once

namespace trevalo::testing_support {

inline constexpr char CyrillicIdsFixture[] = "cyrillic_ids_cut_and_aligned_cp1251.idx";

inline constexpr char CyrillicIdsTxt[] =
    "6\r\n"
    "  Реп.12 200.250 100.500 10.000\r\n"
    "  Реп.13 201.250 101.500 11.000\r\n"
    "     ПЗ1 202.000 102.000 12.000\r\n"
    "Точка123 203.000 103.000 13.000\r\n"
    "  угол№7 204.000 104.000 14.000\r\n"
    "      P1 205.000 105.000 15.000\r\n";

}  // namespace trevalo::testing_support
