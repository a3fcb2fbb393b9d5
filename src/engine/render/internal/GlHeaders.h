// Engine-internal: the OpenGL 3.3 core declarations, taken from the system's GL library directly.
#pragma once

// Linux's GL library exports every core entry point, so the prototypes are enough and no loader is
// needed; a port to a platform that only hands out function pointers replaces this one header.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <SDL_opengl.h>
