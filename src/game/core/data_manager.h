// The local-data service, over the world's stored preferences.
#pragma once

#include "game/core/i_data_manager.h"

namespace game {

class DataManager final : public IDataManager {
 public:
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
