// The local-data service, over the world's stored preferences.
#pragma once

#include "game/core/i_data_manager.h"

namespace game {

/// MASS is the shop grid.
enum class StorageDataType { NONE, STRING, FLOAT, INT, BOOL, MASS };

class DataManager final : public IDataManager {
 public:
  static StorageDataType GetDataType(StorageDataField field);

  DataManager() { SetBaseData(); }

  void Init() override { LoadPlayerData(); }

  std::map<StorageDataField, StorageValue>& StorageData() override { return _storageData; }
  void Set(StorageDataField field, StorageValue value) override;
  void SavePlayerData() override;
  void LoadPlayerData() override;

 private:
  void SetBaseData();
  void Recover();

  std::map<StorageDataField, StorageValue> _storageData;
};

}  // namespace game
