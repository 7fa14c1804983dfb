#pragma once
// Installs, once, the factory of the interfaces for the program's own
// widgets. It must come after the application object, whose factory for
// Qt's widgets it overrides where our widgets need more than Qt's, and
// before the first window is made.

void InstallAccessFactory();
