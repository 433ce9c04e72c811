#pragma once
// Reading packages with the archive library. Built into the plugin libkelvano_archive.so, which
// desktop/Unpack.h reaches on first use, and into a static library for the tests.

#include "desktop/Unpack.h"

namespace kelvano {

PackageCheck inspectPackageFile(const QString& packagePath);
UnpackResult unpackPackageFile(const QString& packagePath, const PackageCheck& check, const TargetPath& target);

}  // namespace kelvano

// The plugin's entry points (results through pointers: C linkage returns no C++ objects).
extern "C" Q_DECL_EXPORT void kelvano_inspect_package(const QString& packagePath, kelvano::PackageCheck* check);
extern "C" Q_DECL_EXPORT void kelvano_unpack_package(const QString& packagePath, const kelvano::PackageCheck& check,
                                                     const kelvano::TargetPath& target,
                                                     kelvano::UnpackResult* result);
