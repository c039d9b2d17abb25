// The save of the driver form: the field checks in order, the CPF check digits, the
// login and document clash within the customer, and the write-back into the record.
#include "drivers/frmmotorista.h"

#include <QMessageBox>
#include <QRegularExpression>

#include "state/cliconf.h"
#include "core/sdebug.h"
#include "drivers/stmotorista.h"
#include "widgets/valorguardado.h"

namespace {

const QString FORMATO_DATA = QStringLiteral("yyyy-MM-dd");
// Login of the generic driver.
constexpr uint32_t LOGIN_GENERICO = 999999;

// A typed name loses the blanks at its end, and its line feeds become blanks.
QString limparNome(const QString& texto)
{
    QString nome = texto;
    while (!nome.isEmpty() && nome.back().isSpace())
        nome.chop(1);
    return nome.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

bool frmMotorista::falha(const QString& titulo, const QString& texto, QWidget* foco)
{
    QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
    foco->setFocus();
    return false;
}

bool frmMotorista::validarCpf(const QVector<int>& d)
{
    if (d.size() != 11)
        return false;
    auto digito = [&d](int n) {
        int soma = 0;
        for (int i = 0; i < n; ++i)
            soma += (n + 1 - i) * d.at(i);
        const int resto = soma % 11;
        return resto < 2 ? 0 : 11 - resto;
    };
    return digito(9) == d.at(9) && digito(10) == d.at(10);
}

bool frmMotorista::validarCampos()
{
    const bool senhasIguais = ledtConfSenha->text() == ledtSenha->text();
    // A generic driver needs only a name and a valid password.
    const bool generico = chbMotoristaGenerico->isChecked() && senhasIguais && !ledNome->text().isEmpty()
                          && ledNome->text() != QLatin1String("0");

    if (!generico) {
        if (ledNome->text().isEmpty())
            return falha(tr("Campo não pode ser nulo"), tr("Nome do motorista deve ser informado!"), ledNome);
        if (cmbFilial->currentIndex() == 0 && !chbMotoristaGenerico->isChecked())
            return falha(tr("Campo deve ser informado"), tr("Filial deve ser informada!"), cmbFilial);
        if (ledtLogin->text().isEmpty() || ledtLogin->text().toUInt() == 0)
            return falha(tr("Login deve ser informado"), tr("Campo não pode ser nulo ou 0!"), ledtLogin);
    }
    if (ledtSenha->text().isEmpty())
        return falha(tr("Campo não pode ser nulo"), tr("Senha deve ser informada!"), ledtSenha);
    if (!senhasIguais)
        return falha(tr("Senha inválida"), tr("Senha de confirmação está diferente de senha informada!"),
                     ledtConfSenha);
    if (!validarSenha(ledtSenha->text())) {
        ledtSenha->setFocus();
        return false;
    }
    if (!validarSenha(ledtConfSenha->text())) {
        ledtConfSenha->setFocus();
        return false;
    }
    if (generico)
        return true;
    if (cmbTpFunc->currentIndex() == 0)
        return falha(tr("Campo deve ser informado"), tr("O Tipo de Funcionário deve ser informado!"), cmbTpFunc);
    if (cmbPais->currentIndex() == 0)
        return falha(tr("Campo deve ser informado"), tr("Pais deve ser informado!"), cmbPais);

    const uint32_t pais = cmbPais->currentData().toUInt();
    if (pais == idBrasil) {
        const int tipo = cmbTpDocBr->currentIndex();
        if (tipo == 0)
            return falha(tr("Campo deve ser informado"), tr("Tipo do documento deve ser informado!"), cmbTpDocBr);
        if (ledNumDocBr->text().isEmpty())
            return falha(tr("Campo não pode ser nulo"), tr("Número do documento deve ser informado!"), ledNumDocBr);
        if (tipo == 2 && !ledNumDocBr->hasAcceptableInput())
            return falha(tr("Documento inválido"), tr("Número do documento deve ser informado corretamente!"),
                         ledNumDocBr);
        if (tipo == 3 && cmbCatCnhBr->currentIndex() == 0)
            return falha(tr("Campo deve ser selecionado"), tr("Categoria da CNH deve ser informada!"), cmbCatCnhBr);
        if (tipo == 3 && dedtVencCnhBr->text().isEmpty())
            return falha(tr("Campo deve ser informado"), tr("Vencimento da CNH deve ser informada!"), dedtVencCnhBr);
    } else if (pais == idArgentina) {
        if (ledNumDocAr->text().isEmpty())
            return falha(tr("Campo não pode ser nulo"), tr("Número do documento deve ser informado!"), ledNumDocAr);
        if (ledCategoriaAr->text().isEmpty())
            return falha(tr("Campo deve ser selecionado"), tr("Categoria da Licença para Dirigir deve ser informada!"),
                         ledCategoriaAr);
        if (dedtVencCnhAr->text().isEmpty())
            return falha(tr("Campo deve ser informado"),
                         tr("Vencimento da Licença para Dirigir deve ser informada!"), dedtVencCnhAr);
        const int fone = ledtTelefoneAr->text().size();
        if (fone >= 1 && fone <= 7)
            return falha(tr("Número inválido"), tr("Número de telefone deve ter pelo menos 8 digitos!"),
                         ledtTelefoneAr);
        const int celular = ledtCelularAr->text().size();
        if (celular >= 1 && celular <= 7)
            return falha(tr("Número inválido"), tr("Número do celular deve ter pelo menos 8 digitos!"),
                         ledtCelularAr);
    }
    return true;
}

void frmMotorista::on_btnSalvar_clicked()
{
    SDEBUG(1, " %s\n", " > on_btnSalvar_clicked()");
    const bool generico = chbMotoristaGenerico->isChecked();
    if (!validarCampos())
        return;

    // Written on a copy: a save a later check refuses leaves the record as the form found
    // it, so a field typed back to what it showed still goes as stored.
    stMotorista m = *motorista;
    m.motofilioid = cmbFilial->currentIndex() > 0 ? cmbFilial->currentData().toUInt() : 0;
    // A stored group the box does not list shows no entry, and is kept while nothing is picked.
    if (!mostrado.carregado || mostrado.grupo >= 0 || cmbGrupo->currentIndex() >= 0)
        m.motomogroid = cmbGrupo->currentIndex() > 0 ? cmbGrupo->currentData().toUInt() : 0;
    // A key fob or login longer than its field holds is shown cut, and kept while untouched.
    if (!mostrado.carregado || ledtChaveiro->text() != mostrado.chaveiro)
        m.motochaveirooid = ledtChaveiro->text().isEmpty() ? 0 : ledtChaveiro->text().toULongLong(nullptr, 16);
    m.motoGenerico = generico;
    m.motonome = nomeGuardado(ledNome->text(), motorista->motonome, limparNome);
    m.mototp_mot = generico ? uint8_t('A') : static_cast<uint8_t>(cmbTpFunc->currentData().toInt());
    if (!mostrado.carregado || dedtDtContratacao->date() != mostrado.contratacao)
        m.motodt_contratacao = dedtDtContratacao->date().toString(FORMATO_DATA);
    if (generico)
        m.motologin = LOGIN_GENERICO;
    else if (!mostrado.carregado || ledtLogin->text() != mostrado.login)
        m.motologin = ledtLogin->text().toUInt();
    // A password longer than its field is shown cut, and kept while both fields are untouched.
    if (!mostrado.carregado || ledtSenha->text() != mostrado.senha || ledtConfSenha->text() != mostrado.senha)
        m.motosenha = ledtSenha->text().toUInt();
    const QPixmap foto = lblImagem->pixmap(Qt::ReturnByValue);
    if (!foto.isNull()) {
        m.pixImg = foto;
        m.fotoIlegivel.clear();
    }
    m.motopaisid = generico ? idBrasil : cmbPais->currentData().toUInt();

    if (m.motopaisid == idBrasil) {
        m.motochave = generico ? QStringLiteral("00")
                               : ledNumDocBr->text().remove(QRegularExpression(QStringLiteral("[^\\w]")));
        const uint8_t tipoTeste = generico ? uint8_t('R') : static_cast<uint8_t>(cmbTpDocBr->currentData().toInt());
        if (tipoTeste == 'F') {
            QVector<int> digitos;
            bool numerico = m.motochave.size() >= 11;
            for (int i = 0; numerico && i < 11; ++i) {
                const QChar c = m.motochave.at(i);
                numerico = c >= QLatin1Char('0') && c <= QLatin1Char('9');
                digitos << c.digitValue();
            }
            if (!numerico || !validarCpf(digitos)) {
                QMessageBox::critical(nullptr, tr("Falha ao validar motorista"), tr("CPF Inválido"),
                                      QMessageBox::Ok);
                return;
            }
        }
        m.mototp_chave = cmbTpDocBr->currentIndex() > 0 ? static_cast<uint8_t>(cmbTpDocBr->currentData().toInt()) : 0;
        // Fields of the stored country still as shown keep their stored text.
        const bool mesmoPais = mostrado.carregado && mostrado.pais == m.motopaisid;
        if (!mesmoPais || cmbCatCnhBr->currentIndex() != mostrado.categoriaBr)
            m.mototp_cnh =
                cmbCatCnhBr->currentIndex() > 0 ? cmbCatCnhBr->currentData().toString().trimmed() : QString();
        if (!mesmoPais || dedtVencCnhBr->date() != mostrado.vencCnhBr)
            m.motodt_cnhvenc = dedtVencCnhBr->date().toString(FORMATO_DATA);
        if (!mesmoPais || ledtTelefoneBr->text() != mostrado.telefoneBr)
            m.motofone = ledtTelefoneBr->text();
        if (!mesmoPais || ledtCelularBr->text() != mostrado.celularBr)
            m.motocel = ledtCelularBr->text();
        if (!generico) {
            const QStringList uso = conf->validaMotorista(m.motochave, QString(QLatin1Char(char(m.mototp_chave))),
                                                          m.motologin, m.motooid, m.motofilioid);
            if (uso.size() >= 2) {
                QString texto = tr("O ") + uso.at(1);
                texto += uso.size() >= 3 ? tr(" e o ") + uso.at(2) + tr(" já estão ")
                                         : tr(" já está ");
                texto += tr("em uso pelo motorista ") + uso.at(0);
                QMessageBox::critical(nullptr, tr("Falha ao validar motorista"), texto, QMessageBox::Ok);
                return;
            }
        }
    } else if (m.motopaisid == idArgentina) {
        m.mototp_chave = uint8_t('C');
        m.motochave = ledNumDocAr->text();
        m.mototp_cnh = ledCategoriaAr->text();
        if (!(mostrado.carregado && mostrado.pais == m.motopaisid) || dedtVencCnhAr->date() != mostrado.vencCnhAr)
            m.motodt_cnhvenc = dedtVencCnhAr->date().toString(FORMATO_DATA);
        m.motofone = ledtTelefoneAr->text();
        m.motocel = ledtCelularAr->text();
    }

    if (checkInativacao->isChecked() && m.data_invalidacao.isEmpty())
        m.invalidacao = 1;
    else if (!checkInativacao->isChecked() && !m.data_invalidacao.isEmpty())
        m.invalidacao = 2;
    else
        m.invalidacao = 0;
    *motorista = m;
    accept();
}
