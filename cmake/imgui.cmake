# Dear ImGui as Debian ships it: a static libimgui.a that holds the GLFW and OpenGL 3 back ends.
# Static archives are searched in order, so -limgui must come before what it uses.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GLFW REQUIRED IMPORTED_TARGET glfw3)
find_package(Freetype REQUIRED)
find_package(OpenGL REQUIRED)
find_library(IMGUI_LIBRARY imgui REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)

add_library(imgui_toolkit INTERFACE)
target_include_directories(imgui_toolkit SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR} ${IMGUI_INCLUDE_DIR}/backends)
target_link_libraries(imgui_toolkit INTERFACE
  ${IMGUI_LIBRARY} ${STB_LIBRARY} PkgConfig::GLFW Freetype::Freetype OpenGL::GL ${CMAKE_DL_LIBS})
