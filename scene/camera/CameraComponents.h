#pragma once
// Registers the camera components by name, so scene templates can name them ("TBOrbit",
// "TBOrbitAdapter", "CameraEffect" with the image effects it finds, "ShakeCamera", ...).
void RegisterCameraComponents();
