// The two Help commands: each shows the information window (loading it if it is not open) with its text.
#pragma once

void ShowAboutText();
void ShowAuthorNote();
