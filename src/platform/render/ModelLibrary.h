// The models and materials of assets/, read once for the whole process.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/base/Data.h"
#include "platform/render/ModelData.h"

namespace wardsim {

class ModelLibrary {
public:
    static const ModelLibrary& Get();
    ModelLibrary(std::span<const Data> modelFiles, std::span<const Data> materialFiles);

    static std::shared_ptr<const ModelData> ModelOrEmpty(Name name);  // reports an unknown name

    // The model with some of its slots filled otherwise, under a name of its own: "model/" and that name is a picture
    // of one look of it. The same model and colours give the same name.
    static Name Recoloured(Name model, const Slots& colors);

    // Null for an unknown name.
    std::shared_ptr<const ModelData> FindModel(Name name) const;
    const Material* FindMaterial(Name name) const;

    const std::vector<Name>& ModelNames() const { return modelNames; }  // in file order

    // Makes the meshes of the next model that has none yet, which its first sight would otherwise make. False once
    // every model but the building blocks has them. For the main thread, where they are drawn.
    bool BuildNextMeshes() const;

private:
    // Both by the name's id.
    std::vector<std::shared_ptr<const ModelData>> models;
    std::vector<std::unique_ptr<const Material>> materials;
    std::vector<Name> modelNames;

    mutable size_t modelsWithMeshes = 0;  // in file order

    mutable std::mutex recolouredMutex;
    mutable std::unordered_map<Name, std::shared_ptr<const ModelData>> recoloured;
};

}  // namespace wardsim
