// Records every message and question, answering questions from a queue (Sim when it runs dry).
// Installs itself for its lifetime.
#pragma once

#include "core/dialogs.h"

#include <QList>
#include <optional>
#include <QString>
#include <QStringList>

class RecordingDialogs final : public DialogService {
public:
    struct Message { QString text; quint8 kind; };
    struct Question { QString text; quint8 kind; quint16 buttons; quint8 defaultButton; };
    struct Prompt { QString titulo; QString prompt; QString proposta; };

    RecordingDialogs();
    ~RecordingDialogs() override;

    void mostraMensagem(const QString& text, quint8 kind) override;
    int perguntaConfirmacao(const QString& text, quint8 kind, quint16 buttons, quint8 defaultButton) override;
    std::optional<QString> pedeTexto(const QString& titulo, const QString& prompt, const QString& proposta) override;

    void answer(int reply) { m_answers.append(reply); }    // queued in order
    // Input boxes take queued texts in order; nothing queued (or std::nullopt) is a cancel.
    void answerText(std::optional<QString> text) { m_texts.append(std::move(text)); }
    QStringList messageTexts() const;
    QString lastMessage() const { return m_messages.isEmpty() ? QString() : m_messages.last().text; }
    void clear() { m_messages.clear(); m_questions.clear(); m_answers.clear(); m_prompts.clear(); m_texts.clear(); }

    QList<Message> m_messages;
    QList<Question> m_questions;
    QList<Prompt> m_prompts;

private:
    QList<int> m_answers;
    QList<std::optional<QString>> m_texts;
};
