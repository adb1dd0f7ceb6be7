// Records every message and question, answering questions from a queue (Sim when it runs dry).
// Installs itself for its lifetime.
#pragma once

#include "core/dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

class RecordingDialogs final : public DialogService {
public:
    struct Message { QString text; quint8 kind; };
    struct Question { QString text; quint8 kind; quint16 buttons; quint8 defaultButton; };

    RecordingDialogs();
    ~RecordingDialogs() override;

    void mostraMensagem(const QString& text, quint8 kind) override;
    int perguntaConfirmacao(const QString& text, quint8 kind, quint16 buttons, quint8 defaultButton) override;

    void answer(int reply) { m_answers.append(reply); }    // queued in order
    QStringList messageTexts() const;
    QString lastMessage() const { return m_messages.isEmpty() ? QString() : m_messages.last().text; }
    void clear() { m_messages.clear(); m_questions.clear(); m_answers.clear(); }

    QList<Message> m_messages;
    QList<Question> m_questions;

private:
    QList<int> m_answers;
};
