#pragma once
// Hands the map windows and the renderer the application's objects they read:
// the main frame's shared OpenGL context, the open document's trip, the data
// folder, the cursors, the icons and the lists the map frames show. Called
// once when the main frame exists and before its view makes the first map
// window; cleared when the frame goes.

class CGLContext;

void SetMapWindowGlobals(CGLContext* masterContext);
void ClearMapWindowGlobals();
