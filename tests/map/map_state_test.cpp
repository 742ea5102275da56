/*
 * Checks what a copied map state shares with its original and what it leaves behind, and how roads
 * are made and looked up.
 */
#include "map/records/map_state.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

TEST(MapState, ACopyIsAFreshGameThatCannotChangeItsOriginal) {
    MapState initial;
    initial.add_unit({}, std::make_shared<UnitData>(UnitData{._id = 3, ._strength_current = 50, ._board_id = 7}));
    initial._all_roads_data.push_back(RoadData::factory(5, 3));
    initial._awards = {true};

    const MapState copy{initial};
    EXPECT_EQ(*copy.find_map_unit_data_by_board_id(7), *initial._all_units._group[0]);
    // The unit is equal in value but is another object, so a change through one state does not
    // reach the other.
    EXPECT_NE(copy._all_units._group[0], initial._all_units._group[0]);
    EXPECT_EQ(copy._all_roads_data, initial._all_roads_data);
    EXPECT_TRUE(copy._awards.empty());
    EXPECT_TRUE(copy._dictionary_of_unit_id_to_map_unit.empty());
}

TEST(MapState, RoadsJoinTwoLocationsBothWaysInTheOrderOfTheirAdding) {
    EXPECT_EQ(RoadData::factory(3, 3), nullptr);
    EXPECT_EQ(RoadData::factory(-1, 2), nullptr);
    EXPECT_EQ(RoadData::factory(5, 2)->_edge_id_small, 2);

    AdjacencyMatrix<int> roads;
    roads.adjacent_add(1, 9);
    roads.adjacent_add(4, 1);
    // This repeats the first road from its other end and adds nothing: location 1 still lists 9
    // once, ahead of 4.
    roads.adjacent_add(9, 1);
    EXPECT_THAT(*roads.get_adjacent(1), testing::ElementsAre(9, 4));
    EXPECT_THAT(*roads.get_adjacent(9), testing::ElementsAre(1));
    EXPECT_EQ(roads.get_adjacent(2), nullptr);
}

} // namespace
} // namespace tw
