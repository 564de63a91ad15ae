#pragma once
// Registers the camera components by name, so scene templates can name them ("TBOrbit",
// "TBOrbitAdapter", "CameraEffect", "ShakeCamera", ...).
void RegisterCameraComponents();
