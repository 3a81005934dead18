#pragma once

class AudioModule;
class HakobeSystem;

// What the program leaves until both its windows are on screen, as nothing the operator sees
// first needs it: the window icon, and the loading of the audio module (the voice is made when
// it has loaded).
void finishStartingOnceShown(HakobeSystem& system, AudioModule& audio);
