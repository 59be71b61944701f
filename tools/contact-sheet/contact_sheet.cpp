// One PNG per area with every picture of that area and its path in small print, for
// reviewing the art side by side.
//
//   zestrel_contact_sheet <sprites folder> <out folder>
//
// The area is the first folder of the path (interface pieces without a folder go to
// "Interface"); each restaurant's folders make one sheet.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/GfxDevice.h"

namespace fs = std::filesystem;
using namespace ze;

namespace {
std::string AreaOf(const std::string& rel) {
  const size_t slash = rel.find('/');
  if (slash == std::string::npos) return "Interface";
  std::string top = rel.substr(0, slash);
  std::string lower = top;
  std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
  // Must come before the general restaurant test, which would give restaurant0 a sheet of its own.
  if (lower == "restaurant0" || lower == "restaurant1") return "Restaurant1";
  // rfind with position 0 tests only the start of the name. Ten is the length of "restaurant", so
  // "RESTAURANT4" and "restaurant4" both become "Restaurant4".
  if (lower.rfind("restaurant", 0) == 0) return "Restaurant" + lower.substr(10);
  if (lower.rfind("upgrade", 0) == 0) return "UpgradeShops";
  if (lower == "customer" || lower == "expressions") return "Customers";
  if (lower == "mapscreen" || lower == "character") return "Map";
  if (lower == "tutorial" || lower == "effect" || lower == "order") return "Tutorials-Effects-Orders";
  // Folders not named above end up with the loose interface pieces, so no picture is dropped.
  return "Interface";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zestrel_contact_sheet <sprites folder> <out folder>\n";
    return 2;
  }
  const fs::path root = argv[1], out = argv[2];
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> areas;
  for (auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".svg" && ext != ".png") continue;
    // generic_string puts forward slashes on every platform, which AreaOf relies on to find the
    // first folder.
    std::string rel = fs::relative(e.path(), root).generic_string();
    rel.resize(rel.size() - ext.size());
    // The label comes first in the pair, so the sort below orders by it; the full path is kept for
    // loading.
    areas[AreaOf(rel)].emplace_back(rel, e.path().string());
  }
  fs::create_directories(out);
  constexpr int kCell = 150, kPicture = 112, kColumns = 12;
  for (auto& [area, pictures] : areas) {
    std::sort(pictures.begin(), pictures.end());
    // Rounds up: 25 pictures give (25 + 11) / 12 = 3 rows. An area exists only once it holds a
    // picture, so there is at least one row.
    const int rows = (int(pictures.size()) + kColumns - 1) / kColumns;
    const int w = kCell * kColumns, h = kCell * rows;
    auto gfx = GfxDevice::CreateSoftware(w, h);
    if (!gfx) return 1;
    gfx->SetCanvasSize(w, h);
    gfx->BeginFrame(Color{0.93f, 0.91f, 0.87f, 1});
    TextStyle small;
    small.size = 11;
    small.color = Color{0.2f, 0.14f, 0.1f, 1};
    small.align = TextAlign::UpperCenter;
    for (size_t i = 0; i < pictures.size(); ++i) {
      const float x = float(int(i) % kColumns * kCell), y = float(int(i) / kColumns * kCell);
      // Tints the cells whose row and column add up to an odd number, a checkerboard that keeps
      // neighbouring pictures apart.
      if ((int(i) / kColumns + int(i) % kColumns) % 2) gfx->FillRect({x, y, kCell, kCell}, Color{0.88f, 0.86f, 0.82f, 1});
      const TextureId t = gfx->LoadTexture(pictures[i].second, kPicture, kPicture);
      const Vector2 size = gfx->TextureSize(t);
      SpriteDraw d;
      d.texture = t;
      // Centres by the size the texture really has, which need not fill the 112 square: a 112 by
      // 56 one starts 19 in and 4 + 28 down.
      d.local = {x + (kCell - size.x) / 2, y + 4 + (kPicture - size.y) / 2, size.x, size.y};
      gfx->Draw(d);
      gfx->DrawText(pictures[i].first, small, Matrix2D{}, {x + 2, y + kPicture + 6, kCell - 4, kCell - kPicture - 6});
    }
    const std::string file = (out / (area + ".png")).string();
    // The first sheet that cannot be saved ends the run; sheets written before it stay in the
    // folder.
    if (!gfx->SaveScreenshot(file)) return 1;
    std::cout << file << ": " << pictures.size() << " pictures\n";
  }
  return 0;
}
