// The click-to-chat link of a messaging service: the phone and the whole text percent-encoded
// once, so a line break travels as %0A and no "&", "#" or "+" of a name can cut or extend the
// link. The sales form, the till and the customer register build their links here.
#pragma once

#include <QString>

// `base` is the service's address ("https://api.whatsapp.com"); the link is
// base + "/send/?phone=" + phone + "&text=" + text.
QString linkConversa(const QString& base, const QString& telefone, const QString& texto);

// The birthday greeting as text with real line breaks: the letter model's text (empty: the
// built-in greeting), the extra text when typed, and the store's name and phones.
QString mensagemAniversario(const QString& modelo, const QString& extra, const QString& fantasiaLoja,
                            const QString& celularLoja, const QString& foneLoja);
