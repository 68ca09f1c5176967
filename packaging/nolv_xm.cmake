# `cmake --install` of the nolv-xm library: the static or shared library,
# its public headers (nolv/xm.h, nolv/xm.hpp), a CMake package
# (find_package(NolvXm), target NolvXm::nolv-xm), a pkg-config file
# (pkg-config nolv-xm) and its licence (MIT, LICENSE).
include(CMakePackageConfigHelpers)

set(nolv_xm_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/NolvXm)
install(TARGETS nolv-xm EXPORT NolvXmTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/nolv)
install(EXPORT NolvXmTargets NAMESPACE NolvXm:: DESTINATION ${nolv_xm_cmake_dir})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/NolvXmConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/NolvXmConfig.cmake INSTALL_DESTINATION ${nolv_xm_cmake_dir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/NolvXmConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/NolvXmConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/NolvXmConfigVersion.cmake
  DESTINATION ${nolv_xm_cmake_dir})

# A static library needs the C++ runtime and libm named to a C program.
if(BUILD_SHARED_LIBS)
  set(nolv_pc_libs "-lnolv-xm")
  set(nolv_pc_libs_private "-lstdc++ -lm")
else()
  set(nolv_pc_libs "-lnolv-xm -lstdc++ -lm")
  set(nolv_pc_libs_private "")
endif()

# The prefix is the one of the install (also one given with --prefix), so
# the file is written at install time.
set(pc_in ${CMAKE_CURRENT_LIST_DIR}/nolv-xm.pc.in)
set(pc_out ${CMAKE_CURRENT_BINARY_DIR}/nolv-xm.pc)
install(CODE "
  set(NOLV_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  set(CMAKE_INSTALL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(CMAKE_INSTALL_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(NOLV_PC_LIBS \"${nolv_pc_libs}\")
  set(NOLV_PC_LIBS_PRIVATE \"${nolv_pc_libs_private}\")
  configure_file(\"${pc_in}\" \"${pc_out}\" @ONLY)
")
install(FILES ${pc_out} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/nolv-xm)
