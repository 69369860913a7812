// Says where the answer to each tag of web request goes.
#pragma once

void installWebAnswerHandlers();
