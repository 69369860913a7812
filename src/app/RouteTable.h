// Ties every route to the operation that serves it.
#pragma once

void fillRoutes();
