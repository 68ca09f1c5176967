# `cmake --install` of the nolv-xm library: the static library, its one
# public header, a CMake package (find_package(NolvXm), target
# NolvXm::nolv-xm) and a pkg-config file (pkg-config nolv-xm).
include(CMakePackageConfigHelpers)

set(nolv_xm_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/NolvXm)
install(TARGETS nolv-xm EXPORT NolvXmTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/nolv)
install(EXPORT NolvXmTargets NAMESPACE NolvXm:: DESTINATION ${nolv_xm_cmake_dir})

configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/NolvXmConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/NolvXmConfig.cmake INSTALL_DESTINATION ${nolv_xm_cmake_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/NolvXmConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/NolvXmConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/NolvXmConfigVersion.cmake
  DESTINATION ${nolv_xm_cmake_dir})

# The prefix is the one of the install (also one given with --prefix), so
# the file is written at install time.
set(pc_in ${CMAKE_CURRENT_SOURCE_DIR}/nolv-xm.pc.in)
set(pc_out ${CMAKE_CURRENT_BINARY_DIR}/nolv-xm.pc)
install(CODE "
  set(NOLV_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  set(CMAKE_INSTALL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(CMAKE_INSTALL_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  configure_file(\"${pc_in}\" \"${pc_out}\" @ONLY)
")
install(FILES ${pc_out} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
