#include "tests/support/recordingdialogs.h"

RecordingDialogs::RecordingDialogs() { installDialogService(this); }
RecordingDialogs::~RecordingDialogs() { installDialogService(nullptr); }

void RecordingDialogs::mostraMensagem(const QString& text, quint8 kind)
{
    m_messages.append({text, kind});
}

int RecordingDialogs::perguntaConfirmacao(const QString& text, quint8 kind, quint16 buttons, quint8 defaultButton)
{
    m_questions.append({text, kind, buttons, defaultButton});
    return m_answers.isEmpty() ? MsgAnswer::Sim : m_answers.takeFirst();
}

std::optional<QString> RecordingDialogs::pedeTexto(const QString& titulo, const QString& prompt, const QString& proposta)
{
    m_prompts.append({titulo, prompt, proposta});
    return m_texts.isEmpty() ? std::nullopt : m_texts.takeFirst();
}

QStringList RecordingDialogs::messageTexts() const
{
    QStringList out;
    for (const Message& m : m_messages)
        out << m.text;
    return out;
}
