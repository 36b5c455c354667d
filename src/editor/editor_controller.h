#pragma once

#include <optional>

#include "core/dungeon.h"
#include "core/objects.h"
#include "editor/draft.h"
#include "editor/palettes.h"
#include "editor/room_picture.h"
#include "runtime/world/instance.h"

namespace mv {

/// The level editor: two palettes at the left, and the room to paint beside them.
class CLEAN_controller : public rt::Instance {
 public:
  static constexpr rt::ObjectId object = Obj::CLEAN_controller;

  void on_create() override;
  void on_alarm(int slot) override;
  void on_input() override;
  void on_step() override;
  void on_draw() override;
  void on_draw_gui() override;

  /// Otherwise it passes on to the next room at once, except on Windows.
  bool stay = false;
  Draft draft{dungeon().tiles};

 private:
  static constexpr int repaint_alarm = 0;

  void leave();
  void Clean_Controls();
  void work_column(PaletteColumn& column);
  void work_room();
  void Edit_Level();
  void draw_captions() const;

  PaletteColumn block_tiles{.kind = PaletteKind::tiles, .entries = List_Tiles()};
  PaletteColumn object_list{.kind = PaletteKind::objects, .entries = List_Objects()};
  const PaletteColumn* list_select = nullptr;  ///< the column picked from, if any
  int index_select = 0;
  int tile_layer_ = Layer::ground;
  Cell grid;                    ///< the cell under the pointer
  int tile_hover = Tile::none;  ///< what the hovered cell holds on the tile layer

  RoomPicture picture_;
  rt::Surface view_surface_;
};

}  // namespace mv
