// ShowElement: puts one element into the detail window, loading the window first if it is not open.
#pragma once

struct ElementRecord;

void ShowElement(const ElementRecord &record);
