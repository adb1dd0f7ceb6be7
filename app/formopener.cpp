#include "app/formopener.h"

#include "app/fsenha.h"
#include "core/dialogs.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "ui/windowfit.h"

#include <QDialog>
#include <memory>

QString& sCodigoMenu()
{
    static QString value;  // the one program-wide value
    return value;
}

namespace {

bool logado()
{
    return Tdma::exists() && dma().sessao().logged();
}

bool temDireito(const QString& campo, int modulo)
{
    const QString perfis = dma().sessao().user.value(campo.toUpper()).toString();
    return modulo >= 1 && modulo <= perfis.size() && perfis.at(modulo - 1) == QLatin1Char('S');
}

}  // namespace

void AbreFormPerfil(const FormFactory& criar, const QString& campo, const QString& codigoMenu, int modulo)
{
    if (!logado()) {
        MostraMensagem(QStringLiteral("Nenhum usuário logado!"), MsgKind::Informacao);
        return;
    }
    if (!temDireito(campo, modulo) && dma().sessao().usuario != 1) {
        MostraMensagem(QStringLiteral("Usuário sem acesso!"), MsgKind::Informacao);
        return;
    }
    std::unique_ptr<QDialog> form(criar());
    if (!form)
        return;
    sCodigoMenu() = codigoMenu;
    fitToScreen(form.get());
    Animar(form.get());
    form->exec();
}

bool VerificaPerfilUsuario(int modulo)
{
    if (!logado()) {
        MostraMensagem(QStringLiteral("Nenhum usuário logado!"), MsgKind::Informacao);
        return false;
    }
    if (temDireito(QStringLiteral("USU_PERFIS"), modulo))
        return true;
    MostraMensagem(QStringLiteral("USUÁRIO sem acesso"), MsgKind::Informacao);
    return false;
}

bool SolicitaSenhaPerfil(SqlConnection& con, const QString& campo, int perfil, int modulo)
{
    if (!Tdma::exists())
        return false;
    dma().iPerfil = perfil;
    dma().sCampo = campo;
    dma().lResposta = false;
    AbreFormPerfil([&con] { return new TfSenha10(con); }, QStringLiteral("USU_PERFIS"), QString(), modulo);
    return dma().lResposta;
}

bool DireitoOuSenha(SqlConnection& con, int direito, int perfilSenha, int modulo)
{
    if (Tdma::exists() && dma().sessao().hasRight(direito))
        return true;
    MostraMensagem(QStringLiteral("Permissão não concedida. Requer Senha"));
    return SolicitaSenhaPerfil(con, QStringLiteral("USU_PERFIS"), perfilSenha, modulo);
}

bool SolicitaSenhaPerfil(const QString& campo, int perfil, int modulo)
{
    return SolicitaSenhaPerfil(dmCon().conexao(), campo, perfil, modulo);
}

// --- fade-in ----------------------------------------------------------------------------------

FormFadeIn::FormFadeIn(QWidget* form) : QObject(form), m_form(form)
{
    m_form->setWindowOpacity(0.0);
    m_timer.setParent(this);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_timer.setInterval(kStepMs);
        step();
    });
    m_timer.start(kDelayMs);
}

void FormFadeIn::step()
{
    if (m_steps >= kSteps)
        return;
    ++m_steps;
    m_form->setWindowOpacity(qMin(1.0, m_steps * kStepAlpha / 255.0));
    if (m_steps == kSteps)
        m_timer.stop();
}

FormFadeIn* Animar(QWidget* form)
{
    return form ? new FormFadeIn(form) : nullptr;
}

// --- registry ---------------------------------------------------------------------------------

void FormRegistry::add(const QString& classe, FormFactory criar)
{
    m_factories.insert(classe, std::move(criar));
}

const FormFactory* FormRegistry::find(const QString& classe) const
{
    const auto it = m_factories.constFind(classe);
    return it == m_factories.constEnd() ? nullptr : &*it;
}

namespace {
QList<FormRegistrar>& registrarsExtras()
{
    static QList<FormRegistrar> lista;
    return lista;
}
}  // namespace

void adicionaRegistroForms(FormRegistrar registrar)
{
    registrarsExtras().append(std::move(registrar));
}

void aplicaRegistrosForms(FormRegistry& registro)
{
    for (const FormRegistrar& r : registrarsExtras())
        r(registro);
}

const FormFactory* FormularioRegistrado(const FormRegistry& registro, const QString& classe, const QString& titulo)
{
    const FormFactory* criar = registro.find(classe);
    if (!criar)
        MostraMensagem(titulo + QStringLiteral(": janela ainda não disponível nesta versão."), MsgKind::Informacao);
    return criar;
}

void AbreFormPorNome(const FormRegistry& registro, const QString& classe, const QString& titulo,
                     const QString& campo, const QString& codigoMenu, int modulo)
{
    if (const FormFactory* criar = FormularioRegistrado(registro, classe, titulo))
        AbreFormPerfil(*criar, campo, codigoMenu, modulo);
}
