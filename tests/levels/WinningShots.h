#pragma once
// The winning launches of the shipped levels of world 1 and the Village: a
// fixed list of drags per level, played as the game binary plays --shot (press
// on the ninja, drag, release, as soon as the ninja can be aimed). Read by the
// per-level win test and by the playthrough that plays the worlds in order.
//
// The launches were found with tools/content/find_winning_shots.py and chosen
// so that a small change of the drag still wins; when a level's layout
// changes, search again and update its row. From level 26 on, where the
// coins hang along a good flight, the winning launches of most levels also
// take all five.
#include <ostream>
#include <vector>

#include "platform/Math.h"

namespace tarvolo::testkit {

struct WinCase {
  int level;
  std::vector<Vec2> drags;  // pointer drags in world units, one launch each
  int frameLimit;           // the win comes within this many frames
  int stars;                // stars the win earns
  int coins = 0;            // coins the launches take (the level's coin holder)
  int world = 1;            // the world the level is played in
};

inline std::ostream& operator<<(std::ostream& os, const WinCase& c) { return os << "Level " << c.level; }

// World 1, levels 1 to 49: found in a release build and confirmed in the sanitizer build.
inline std::vector<WinCase> world1Wins() {
  return {
      WinCase{1, {{-1.966f, 0.527f}}, 303, 3},
      WinCase{2, {{-2.07f, -0.555f}, {-1.521f, -0.792f}}, 642, 2},
      WinCase{3, {{-1.577f, -0.911f}, {-1.536f, -0.979f}}, 668, 2},
      WinCase{4, {{-1.304f, -1.7f}, {-1.615f, -1.239f}}, 723, 2},
      WinCase{5, {{-0.644f, -2.044f}, {-2.014f, -0.733f}}, 700, 2},
      WinCase{6, {{-1.577f, -0.911f}, {-1.536f, -0.979f}, {-2.125f, -0.28f}}, 1059, 1},
      WinCase{7, {{-2.028f, -0.177f}, {-2.092f, -0.464f}}, 596, 2},
      WinCase{8, {{-2.125f, 0.28f}, {-2.143f, 0.0f}, {-1.899f, -0.335f}}, 724, 1},
      WinCase{9, {{-1.58f, -1.448f}, {-1.737f, -0.548f}, {-2.135f, -0.187f}}, 804, 1},
      WinCase{10, {{-1.711f, -0.891f}}, 444, 3},
      WinCase{11, {{-1.913f, -0.696f}, {-1.845f, -0.86f}, {-1.812f, -0.66f}, {-1.812f, -0.66f}}, 1127, 1},
      WinCase{12, {{-2.028f, 0.177f}, {-1.138f, 0.305f}, {-1.138f, 0.305f}, {-1.035f, 0.277f}}, 1689, 1},
      WinCase{13, {{-1.966f, -0.527f}, {-1.449f, -0.388f}, {-1.449f, -0.388f}}, 1529, 1},
      WinCase{14, {{-1.41f, -0.513f}, {-1.41f, -0.513f}}, 836, 2},
      WinCase{15, {{-1.863f, -0.499f}, {-1.863f, -0.499f}, {-1.863f, -0.499f}}, 882, 1},
      WinCase{16, {{-1.552f, 0.416f}, {-1.552f, 0.416f}, {-1.656f, 0.444f}}, 632, 1},
      WinCase{17, {{-1.913f, -0.696f}, {-1.913f, -0.696f}, {-1.913f, -0.696f}, {-1.913f, -0.696f}}, 1253, 1},
      WinCase{18, {{-1.921f, -0.168f}, {-1.242f, -0.333f}, {-1.388f, -0.121f}}, 772, 1},
      WinCase{19, {{-1.942f, -0.906f}, {-1.921f, -0.168f}}, 1026, 2},
      WinCase{20, {{-1.821f, 0.0f}, {-1.821f, 0.0f}, {-1.821f, 0.0f}, {-1.821f, 0.0f}}, 874, 1},
      WinCase{21, {{-1.477f, -1.24f}, {-1.477f, -1.24f}, {-1.477f, -1.24f}, {-1.477f, -1.24f}}, 929, 2},
      WinCase{22, {{-2.005f, 0.353f}, {-1.899f, 0.335f}, {-1.899f, 0.335f}, {-1.899f, 0.335f}, {-1.778f, 0.394f}}, 1643, 1},
      WinCase{23, {{-1.929f, 0.0f}, {-1.929f, 0.0f}, {-1.929f, 0.0f}, {-1.929f, 0.0f}}, 1906, 1},
      WinCase{24, {{-1.41f, -0.513f}, {-2.036f, 0.0f}, {-2.036f, 0.0f}, {-2.028f, 0.177f}}, 964, 1},
      WinCase{25, {{-1.395f, -1.171f}, {-1.395f, -1.171f}, {-1.395f, -1.171f}, {-1.395f, -1.171f}}, 1367, 1},
      WinCase{26, {{-1.167f, -1.797f}}, 132, 3, 5},
      WinCase{27, {{-1.319f, -1.689f}}, 285, 3, 5},
      WinCase{28, {{-1.711f, -1.29f}}, 131, 3, 5},
      WinCase{29, {{-1.653f, -1.363f}, {-1.513f, -1.362f}}, 422, 3, 5},
      WinCase{30, {{-1.149f, -0.964f}, {-1.554f, -0.724f}, {-1.611f, -0.586f}, {-1.611f, -0.586f}}, 1077, 1, 5},
      WinCase{31, {{-1.018f, -1.763f}, {-1.106f, -1.58f}}, 305, 3, 5},
      WinCase{32, {{-1.987f, -0.803f}}, 128, 3, 5},
      WinCase{33, {{-1.865f, -1.055f}}, 178, 3, 5},
      WinCase{34, {{-1.253f, -1.604f}, {-1.319f, -1.689f}}, 509, 3, 5},
      WinCase{35, {{-1.901f, -0.989f}, {-1.856f, -1.071f}, {-1.856f, -1.071f}, {-1.856f, -1.071f}, {-2.018f, -0.266f}}, 1805, 1, 5},
      WinCase{36, {{-1.987f, -0.803f}}, 267, 3, 5},
      WinCase{37, {{-1.766f, -1.214f}, {-1.54f, -1.161f}}, 540, 3, 5},
      WinCase{38, {{-1.018f, -1.763f}, {-1.094f, -1.717f}}, 282, 3, 5},
      WinCase{39, {{-1.763f, -1.018f}, {-1.755f, -1.229f}, {-1.759f, -0.471f}, {-1.58f, -1.448f}}, 1206, 1, 5},
      WinCase{40, {{-1.299f, -0.75f}, {-1.448f, -1.58f}}, 635, 3, 5},
      WinCase{41, {{-1.304f, -1.7f}}, 191, 3, 5},
      WinCase{42, {{-1.448f, -1.58f}, {-1.501f, -1.375f}, {-1.58f, -1.448f}}, 736, 2, 5},
      WinCase{43, {{-1.58f, -1.448f}}, 236, 3, 4},
      WinCase{44, {{-1.071f, -1.856f}, {-1.806f, -0.94f}}, 650, 3, 5},
      WinCase{45, {{-2.125f, 0.28f}, {-1.58f, -1.448f}, {-1.515f, -1.515f}}, 866, 1, 2},
      WinCase{46, {{-1.018f, -1.763f}, {-2.014f, -0.733f}}, 156, 3, 5},
      WinCase{47, {{-1.151f, -1.807f}, {-1.151f, -1.807f}}, 460, 3, 5},
      WinCase{48, {{-1.807f, -1.151f}}, 114, 3, 5},
      WinCase{49, {{-1.299f, -0.75f}, {-1.448f, -1.58f}}, 814, 3, 5},
  };
}

// The Village (world 2): found in a release build and confirmed in the sanitizer build.
inline std::vector<WinCase> villageWins() {
  std::vector<WinCase> rows = {
      WinCase{50, {{-1.515f, -1.515f}}, 261, 3, 4},
      WinCase{51, {{-2.135f, -0.187f}}, 231, 3, 0},
      WinCase{52, {{-2.07f, -0.555f}}, 458, 3, 0},
      WinCase{53, {{-1.24f, -1.477f}}, 116, 3, 5},
      WinCase{54, {{-2.07f, -0.555f}}, 136, 3, 0},
      WinCase{55, {{-1.24f, -1.477f}}, 170, 3, 5},
      WinCase{56, {{-1.856f, -1.071f}}, 275, 3, 1},
      WinCase{57, {{-2.014f, -0.733f}}, 116, 3, 0},
      WinCase{58, {{-0.86f, -1.845f}, {-1.439f, -1.439f}}, 952, 2, 5},
      WinCase{59, {{-1.642f, -1.377f}}, 101, 3, 5},
      WinCase{60, {{-2.135f, -0.187f}, {-1.748f, -0.815f}, {-1.942f, -0.906f}, {-1.929f, 0.0f}, {-1.494f, 0.131f}}, 2247, 1, 0},
      WinCase{61, {{-1.515f, -1.515f}}, 224, 3, 4},
      WinCase{62, {{-1.439f, -1.439f}}, 112, 3, 5},
      WinCase{63, {{-1.071f, -1.856f}}, 304, 3, 2},
      WinCase{64, {{-1.642f, -1.377f}}, 155, 3, 5},
      WinCase{65, {{-2.143f, 0.0f}, {-1.845f, -0.86f}, {-1.67f, -0.964f}}, 778, 1, 1},
      WinCase{66, {{-1.515f, -1.515f}, {-1.377f, -1.642f}}, 388, 3, 5},
      WinCase{67, {{-1.856f, -1.071f}, {-1.264f, -1.158f}}, 1000, 2, 3},
      WinCase{68, {{-1.377f, -1.642f}, {-1.966f, 0.527f}, {-1.229f, -1.755f}}, 720, 2, 3},
      WinCase{69, {{-2.07f, -0.555f}, {-1.642f, -1.377f}, {-1.642f, -1.377f}, {-2.014f, -0.733f}}, 1716, 1, 5},
      WinCase{70, {{-2.143f, 0.0f}, {-1.656f, 0.444f}, {-1.552f, 0.416f}, {-1.759f, 0.471f}, {-0.499f, -1.863f}}, 2040, 1, 5},
      WinCase{71, {{-1.601f, -0.14f}, {-1.552f, 0.416f}, {-2.036f, 0.0f}, {-1.552f, 0.416f}, {-1.393f, 0.0f}}, 2055, 1, 0},
      WinCase{72, {{-1.404f, -0.983f}, {-1.651f, -0.77f}, {-1.053f, -0.737f}}, 1359, 1, 4},
      WinCase{73, {{-1.288f, -1.288f}, {-0.895f, -1.067f}, {-2.014f, -0.733f}, {-1.299f, -0.75f}}, 1828, 1, 4},
      WinCase{74, {{-1.942f, -0.906f}, {-2.143f, 0.0f}, {-2.11f, -0.372f}, {-2.11f, -0.372f}}, 1073, 1, 5},
  };
  for (WinCase& c : rows) c.world = 2;
  return rows;
}

}  // namespace tarvolo::testkit
