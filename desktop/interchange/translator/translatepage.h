// The base of the translator's pages.
#pragma once

#include "desktop/interchange/datafile/translateoptions.h"

#include <QWidget>

enum class KSDirection { Import, Export };

/// A page shows the options each time that it comes to the front, and changes them when it is left.
class KSTranslatePage : public QWidget {
public:
    explicit KSTranslatePage(KSTranslateOptions& options) : m_options(options) {}

    virtual void Load() = 0;
    virtual void Store() = 0;

protected:
    KSTranslateOptions& Options() const { return m_options; }

private:
    KSTranslateOptions& m_options;
};
