// The library's server timer as the configuration code hands it the configured server frequency: the
// rate at which the server pass advances the library's time.
#pragma once

/// Sets the server frequency in Hz; below 14 it reports "E2011112201" (invalid parameter) and keeps the
/// previous value. 1 when taken.
int vyrVeskExTimer_SetServerFrequency(float frequency);
/// The server frequency in force (60 until one is set).
float vyrVeskExTimer_GetServerFrequency();
