#pragma once

namespace mv {

class Draft;

// Opening and saving ask for a file first, and tell of any failure in a message box. Neither a
// failure nor cancelling changes the room or the file.

void New_Room(Draft& draft);
void Open_Room(Draft& draft);
void Save_Room(const Draft& draft);

}  // namespace mv
