// The official NCM list as the tax authority publishes it (a JSON file with "Nomenclaturas", each
// with its "Codigo" written with points, "0101.21.00"), cached under the installation root as
// "VIRuNCM.json". A code is valid when it has eight digits and the list holds it.
#pragma once

#include <QSet>
#include <QString>
#include <optional>

class ListaNcm {
public:
    // None when the file is missing or is not such a list.
    static std::optional<ListaNcm> carrega(const QString& arquivo);
    static QString arquivoPadrao();  // <root>/VIRuNCM.json
    bool valido(const QString& ncm) const;
    int tamanho() const { return int(m_codigos.size()); }

private:
    QSet<QString> m_codigos;  // eight digits, no points
};
