// The rows of a list are copies of a hidden one, shown last in its parent.
#pragma once

#include "game/core/engine_types.h"

namespace game {

/// A shown copy, last in the template's parent.
inline ObjectRef AddRow(const ObjectRef& rowTemplate) {
  ObjectRef row = rowTemplate->Clone(rowTemplate->Parent());
  row->SetActive(true);
  return row;
}

/// Hidden at once, so that it holds no place in the list for the rest of the frame.
inline void RemoveRow(const ObjectRef& row) {
  row->SetActive(false);
  row->Destroy();
}

inline void RemoveRows(std::vector<ObjectRef>& rows) {
  for (const ObjectRef& row : rows) RemoveRow(row);
  rows.clear();
}

}  // namespace game
