# ccache when it is installed; the build never needs it (configure with -DTESSARO_CCACHE=OFF to go without).
# Files that read a precompiled header are cached only when ccache may overlook the header's macros and
# __TIME__ (the sloppiness) and GCC names the header in its preprocessed output (-fpch-preprocess).
find_program(TESSARO_CCACHE ccache)
if(TESSARO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${TESSARO_CCACHE})
  add_compile_options(-fpch-preprocess)
endif()
