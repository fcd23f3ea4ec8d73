// The models and materials of assets/, read once for the whole process.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/Data.h"
#include "platform/render/ModelData.h"

namespace wardsim {

class ModelLibrary {
public:
    static const ModelLibrary& Get();
    ModelLibrary(std::span<const Data> modelFiles, std::span<const Data> materialFiles);

    static std::shared_ptr<const ModelData> ModelOrEmpty(Name name);  // reports an unknown name

    // Null for an unknown name.
    std::shared_ptr<const ModelData> FindModel(Name name) const;
    const Material* FindMaterial(Name name) const;

    const std::vector<Name>& ModelNames() const { return modelNames; }  // in file order

private:
    // Both by the name's id.
    std::vector<std::shared_ptr<const ModelData>> models;
    std::vector<std::unique_ptr<const Material>> materials;
    std::vector<Name> modelNames;
};

}  // namespace wardsim
