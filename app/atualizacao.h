// The update check: a version manifest read over TLS and trusted only when its Ed25519 signature
// verifies with the key built into the program. Nothing is downloaded or installed here; a
// verified newer version is only offered.
//
// The manifest is text, one "key=value" a line; its last line "assinatura=<base64>" signs every
// byte before that line:
//   versao=10.3
//   atualizacao=Atualização 2025.1 - 01.02.2025
//   arquivo=https://.../Ravo-10.3.tar.gz
//   sha256=<64 hex digits of that file>
//   assinatura=...
#pragma once

#include <QByteArray>
#include <QString>

// The version the program reports (caption, About window) and compares with the manifest's.
inline constexpr const char* kVersaoSistema = "10.2";
inline constexpr const char* kAtualizacaoSistema = "Atualização 2024.2 - 12.12.2024";

struct ManifestoAtualizacao {
    QString versao;
    QString atualizacao;
    QString arquivo;
    QByteArray sha256;  // lower-case hex
};

enum class DecisaoAtualizacao {
    Atualizar,           // signed, and its version is newer than the program's
    EmDia,               // signed, same or older version
    AssinaturaInvalida,  // missing or wrong signature: never offered
    ManifestoInvalido,   // unreadable or incomplete
    Inacessivel,         // no answer in time, or an address that is not https/file
};

// The program's pinned public key (32 raw bytes).
QByteArray chavePublicaAtualizacao();

// -1, 0 or 1 comparing dotted numeric versions ("10.10" is newer than "10.9"; "10.2" = "10.2.0").
int comparaVersoes(const QString& a, const QString& b);

struct VerificacaoAtualizacao {
    DecisaoAtualizacao decisao = DecisaoAtualizacao::Inacessivel;
    ManifestoAtualizacao manifesto;  // filled only when the signature verified
};

// Checks the bytes of a manifest against the key and the local version.
VerificacaoAtualizacao decideAtualizacao(const QByteArray& manifesto, const QString& versaoLocal,
                                       const QByteArray& chavePublica = chavePublicaAtualizacao());

// Reads the manifest at `endereco` (https://, or file:// for a copy on this machine) with libcurl,
// within `prazoMs`, then decides as above. Never throws, never waits longer than the limit.
VerificacaoAtualizacao VerificaAtualizacao(const QString& endereco, const QString& versaoLocal = QLatin1String(kVersaoSistema),
                                         const QByteArray& chavePublica = chavePublicaAtualizacao(),
                                         int prazoMs = 5000, const QString& certificadosCA = {});
