#include "data/conexao.h"

#include "core/paths.h"
#include "data/fb/attachment.h"
#include "platform/passwordlibrary.h"

namespace {
// The password library's identifier of the local database's password.
const QString kIdentificadorLocal = QStringLiteral("10");
}

TConexao::TConexao(const QString& Secao)
    : FSecao(Secao)
{
}

TConexao::~TConexao() = default;

void TConexao::LeINI()
{
    FPorta = 3050;
    FDatabase = FCaminhoLocal;
    const std::optional<PasswordLibrary> biblioteca = PasswordLibrary::open(Paths::exec());
    FSenha = biblioteca ? biblioteca->senha(kIdentificadorLocal) : QString();
    FUsuario = QStringLiteral("SYSDBA");
    FDriver = QStringLiteral("FB");
}

void TConexao::Conectar(ConnectionParams& Conexao)
{
    LeINI();
    Conexao = ConnectionParams();
    Conexao.user = FUsuario;
    Conexao.password = FSenha;
    Conexao.database = FDatabase;
    Conexao.port = FPorta;
    Conexao.characterSet = QStringLiteral("WIN1252");
    Conexao.dialect = 3;
}
