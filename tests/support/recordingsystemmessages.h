// Records every plain system message box instead of showing it. Installs itself for its
// lifetime. Header-only: only test programs that link dz_data include it.
#pragma once

#include "data/systemmessagebox.h"

#include <QList>
#include <QString>

class RecordingSystemMessages final : public SystemMessageBox {
public:
    struct Message { Icon icon; QString caption; QString text; };

    RecordingSystemMessages() { installSystemMessageBox(this); }
    ~RecordingSystemMessages() override { installSystemMessageBox(nullptr); }

    void show(Icon icon, const QString& caption, const QString& text) override
    {
        m_messages.append({icon, caption, text});
    }

    QList<Message> m_messages;
};
