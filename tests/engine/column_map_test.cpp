// Which field of the name row each of the five columns is read from.
#include "engine/column_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace trevalo {
namespace {

struct MappingCase {
  std::string nameRow;
  // Field numbers count from 0, in the order PointID, East, North, Elevation, Class; nullopt is
  // expected when one of the five is missing.
  std::optional<TFieldIndex> index;
};

class MapColumnsTest : public testing::TestWithParam<MappingCase> {};

TEST_P(MapColumnsTest, MapsEachColumnToItsField) {
  EXPECT_EQ(MapColumns(GetParam().nameRow), GetParam().index);
}

// Names match as whole words whatever their case, so Eastern is passed over, East [m] is found,
// and the sharp s counts as ss. One field may serve several columns: "East North" in field 1 gives
// 1 for both, and a row without commas gives 0 for all five. A comma inside quotes does not split
// a field.
INSTANTIATE_TEST_SUITE_P(
    NameRows, MapColumnsTest,
    testing::Values(
        MappingCase{"PointID,East,North,Elevation,Class", TFieldIndex{0, 1, 2, 3, 4}},
        MappingCase{"Nr,Class,Elevation,North,East,PointID,Code", TFieldIndex{5, 4, 3, 2, 1}},
        MappingCase{"PointID, East [m], North [m], Elevation [m], CLASS",
                    TFieldIndex{0, 1, 2, 3, 4}},
        MappingCase{"Eastern,East,North,Elevation,Class,PointID", TFieldIndex{5, 1, 2, 3, 4}},
        MappingCase{"PointID,Eastern,East (m),North,Elevation,Class", TFieldIndex{0, 1, 3, 4, 5}},
        MappingCase{"PointID,East North,Elevation,Class", TFieldIndex{0, 1, 1, 2, 3}},
        MappingCase{"PointID,East,North,Elevation", std::nullopt},
        MappingCase{"pointid,east,north,elevation,cla\xC3\x9F", TFieldIndex{0, 1, 2, 3, 4}},
        MappingCase{"\"PointID\",\" East \",\"North\",\"Elevation\",\"Class\"",
                    TFieldIndex{0, 1, 2, 3, 4}},
        MappingCase{"PointID,\"North,East\",Elevation,Class", TFieldIndex{0, 1, 1, 2, 3}},
        MappingCase{"PointID East North Elevation Class", TFieldIndex{0, 0, 0, 0, 0}}));

}  // namespace
}  // namespace trevalo
