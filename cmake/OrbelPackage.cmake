# Installs the module, both platform layers and their headers with a package
# configuration, so that another project can find_package(orbel_gltf) and link
# orbel::gltf.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ORBEL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/orbel_gltf)

set_target_properties(orbel_core PROPERTIES EXPORT_NAME core)
set_target_properties(orbel_core_brep PROPERTIES EXPORT_NAME core_brep)
set_target_properties(gltfkit PROPERTIES EXPORT_NAME gltfkit)
set_target_properties(orbel_gltf PROPERTIES EXPORT_NAME gltf)
# The libraries find each other beside themselves wherever the tree is installed.
set_target_properties(orbel_core gltfkit orbel_gltf PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS orbel_core orbel_core_brep gltfkit orbel_gltf EXPORT orbel_gltfTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/core/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbel/core)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/core/brep/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbel/core/brep)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/core/occt-compat/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbel/core/occt-compat)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/gltfkit/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbel/gltfkit)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/GLTF/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/orbel/gltf)

install(EXPORT orbel_gltfTargets NAMESPACE orbel:: DESTINATION ${ORBEL_PACKAGE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/orbel_gltfConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/orbel_gltfConfig.cmake INSTALL_DESTINATION ${ORBEL_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/orbel_gltfConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orbel_gltfConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/orbel_gltfConfigVersion.cmake
  DESTINATION ${ORBEL_PACKAGE_DIR})
