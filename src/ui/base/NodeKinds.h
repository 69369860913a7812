// The widgets of this folder that any layout may name as an element. A screen registers its own kinds itself.
#pragma once

void registerSharedNodeKinds();
