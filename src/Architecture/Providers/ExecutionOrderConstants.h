#pragma once
// Class order values of the framework (lower runs first for creation and per-frame hooks).
namespace Architecture::Providers {

struct ExecutionOrderConstants {
    static constexpr int AbstractArchitectureManager = -156;
    static constexpr int ModelMono = -54;
    static constexpr int ControllerMono = -53;
    static constexpr int ControllerMonoInit = -52;
    static constexpr int UIMonoAssetsCollection = -51;
    // Not among the named values, but fixed by the same order table.
    static constexpr int DataBaseManager = -155;
    static constexpr int MonoAssetsCollection = -55;
    static constexpr int UIView = -50;
};

}  // namespace Architecture::Providers
