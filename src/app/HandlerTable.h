// Ties every server message and every web answer to what handles it.
#pragma once

/// Also starts the application-wide observer. Call it once, before the first scene.
void installHandlers();
