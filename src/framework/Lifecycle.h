/*
 * Splits the lifecycle into interfaces of one method each, so a class implements only the moments
 * it needs.
 */
#pragma once

// The small lifecycle interfaces a manager implements to hear from its system component.
namespace Quillo {

class IPreInitializable {
public:
    // Virtual, as in the interfaces below, so an implementer can be deleted through an interface
    // pointer.
    virtual ~IPreInitializable() = default;
    virtual void PreInitialize() = 0;
};

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITick {
public:
    virtual ~ITick() = default;
    virtual void Tick() = 0;
};

class IApplicationFocus {
public:
    virtual ~IApplicationFocus() = default;
    // One method reports both gaining and losing focus, told apart by the flag.
    virtual void ApplicationFocusChanged(bool hasFocus) = 0;
};

class IApplicationPause {
public:
    virtual ~IApplicationPause() = default;
    virtual void ApplicationPauseChanged(bool pauseStatus) = 0;
};

class IApplicationQuit {
public:
    virtual ~IApplicationQuit() = default;
    virtual void ApplicationQuitting() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    // Separate from the destructor, which does not call it, so the owner has to call Dispose
    // explicitly.
    virtual void Dispose() = 0;
};

}  // namespace Quillo
