// The application-wide instance of a class (`dmCon`, `dmb`, `fPrincipal`...): the object
// becomes the instance when it is constructed and stops being it when it is destroyed. The
// class derives from AppInstance<itself>; its accessor function reads instance().
#pragma once

#include <QtGlobal>

template <class T>
class AppInstance {
public:
    static bool exists() { return s_object != nullptr; }
    // A use before creation or after release is a programming error.
    static T& instance(const char* name)
    {
        if (!s_object)
            qFatal("%s used while it does not exist", name);
        return static_cast<T&>(*s_object);
    }

protected:
    AppInstance() { s_object = this; }
    ~AppInstance()
    {
        if (s_object == this)
            s_object = nullptr;
    }
    AppInstance(const AppInstance&) = delete;
    AppInstance& operator=(const AppInstance&) = delete;

private:
    static inline AppInstance* s_object = nullptr;
};
