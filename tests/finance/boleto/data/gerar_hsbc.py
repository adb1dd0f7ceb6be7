# Builds HSBC's reference remittance and its CNAB 400 (CSB and CNR) and 240 returns from the
# record positions, independently of the C++ writer and readers, and prints the hand-checked
# digits and barcodes.
import os, sys, datetime
sys.dont_write_bytecode=True
from gerar_bic import rec, z, a, w, soma, fator, dv_geral

def mod11(s, ultimo):
    r=soma(s,ultimo)%11
    return '0' if r<2 else str(11-r)
def csb(conv, nn):
    b=z(conv,5)+z(nn,5)
    return b+mod11(b,7)
def cnr(nn, codigo, venc):
    n=z(nn,13); d1=mod11(n,9)
    s=int(n+d1+'4')+int(codigo)+int(venc.strftime('%d%m%y'))
    return d1+'4'+mod11(str(s),9)
def juliana(d): return z(d.timetuple().tm_yday,3)+str(d.year%10)
def barras(venc, centavos, livre):
    c='3999'+fator(venc)+z(centavos,10)+livre
    return c[:4]+dv_geral(c)+c[4:]

NOME='JOSé DA CONCEIçãO'
# --- CNAB 400 remittance: agency 1234, account 12345-6, agreement 4567
h=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,'0'),(28,'1234'),(32,'55'),(34,'1234'),(38,'0123456'),
           (47,a('LOJA EXEMPLO LTDA',30)),(77,'399'),(80,a('HSBC',15)),(95,'######'),(101,'01600BPI'),(111,'LANCV08'),
           (395,'000001')])
def det(seq, nn, ocorr, venc, valor, esp, instr, mora, campo206, aval, dias):
    return rec(400,[(1,'102'),(4,'11222333000181'),(18,'0'),(19,'1234'),(23,'55'),(25,'1234'),(29,'0123456'),
        (38,a('TIT-'+str(nn),25)),(63,csb(4567,nn)),(74,'000000'),(80,z(0,11)),(91,'000000'),(97,z(0,11)),(108,'1'),
        (109,ocorr),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,'39900000'),(148,esp),(150,'N'),
        (151,'020125'),(157,instr),(161,z(mora,13)),(174,'000000'),(180,z(0,13)),(193,z(0,13)),(206,campo206),
        (219,'01'),(221,z(52998224725,14)),(235,a(NOME,40)),(275,a('RUA DAS FLORES100SALA 2',38)),(315,a('CENTRO',12)),
        (327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),(352,a(aval,39)),(392,dias),(394,'9'),(395,z(seq,6))])
d1=det(2,71,'01','100325',15000,'01','0000',0,z(0,13),'MERCADO BOA VISTA','10')
d2=det(3,72,'04','100325',10000,'DM','2200',0,z(1050,13),'','  ')
d3=det(4,73,'01','100325',10000,'DM','2200',12,z(200,10)+'003','','  ')
w('hsbc_remessa_400.rem',[h,d1,d2,d3,rec(400,[(1,'9'),(395,z(5,6))])])

# --- CNAB 400 returns: CSB (credit date in the header) and CNR
def rh(servico):
    return rec(400,[(1,'02RETORNO01'),(12,a(servico,15)),(28,'1234'),(38,'12345'),(43,'6'),(47,a('LOJA EXEMPLO LTDA',30)),
                    (77,'399'),(80,a('HSBC',15)),(95,'110325'),(109,z(5678,11)),(120,'120325'),(389,z(7,5)),(395,'000001')])
def rd(seq, carteira, nn_campo, code, motivos, aceite=' ', credito='      ', seu=None):
    return rec(400,[(1,'1'),(2,'14'),(4,'11222333000181'),(38,a(seu or 'TIT-'+nn_campo[-6:],25)),(63,nn_campo if carteira=='2' else ' '*13),
        (83,credito),(108,carteira),(109,code),(111,'110325'),(117,a('NF1001-1',10)),
        (127,nn_campo if carteira=='1' else ' '*11),(147,'100325'),(153,z(15000,13)),(176,z(150,13)),(228,z(0,13)),
        (241,z(0,13)),(254,z(15150,13)),(267,z(120,13)),(295,aceite),(319,motivos),(395,z(seq,6))])
t400=lambda seq: rec(400,[(1,'9'),(395,z(seq,6))])
w('hsbc_retorno_400.ret',[rh('COBRANCA'),rd(2,'1',csb(4567,71),'02','          '),rd(3,'1',csb(4567,72),'03','08  16    '),
    rd(4,'1',csb(4567,73),'28','          '),rd(5,'1',csb(4567,74),'19','          ','D'),rd(6,'1',csb(4567,75),'16','00        '),
    t400(7)])
w('hsbc_retorno_400_cnr.ret',[rh('COBRANCA CNR'),rd(2,'2',z(1234567,13),'06','00        ',credito='120325'),t400(3)])
hd=rh('COBRANCA')
w('hsbc_retorno_400_outro_banco.ret',[hd[:76]+'341'+hd[79:],rd(2,'1',csb(4567,71),'02','          '),t400(3)])
w('hsbc_retorno_400_truncado.ret',[hd,rd(2,'1',csb(4567,71),'02','          '),rd(3,'1',csb(4567,72),'03','08  16    ')[:200]])
w('hsbc_retorno_400_motivo_nao_numerico.ret',[hd,rd(2,'1',csb(4567,71),'02','          '),rd(3,'1',csb(4567,72),'03','0X  16    '),t400(4)])

# --- CNAB 240 return (CNR titles)
r240=lambda f: rec(240,f)
fh=r240([(1,'39900000'),(18,'2'),(19,'11222333000181'),(53,'01234'),(59,z(12345,12)),(71,'6'),(73,a('LOJA EXEMPLO LTDA',30)),
         (143,'2'),(144,'11032025'),(158,z(7,6))])
lh=r240([(1,'39900011'),(18,'2'),(19,z(11222333000181,15)),(200,'12032025')])
def T(seq, code, nn, banco, motivos):
    return r240([(1,'39900013'),(9,z(seq,5)),(14,'T'),(16,code),(38,z(nn,13)),(58,'2'),(59,a('TIT-'+str(nn),15)),
        (74,'15062025'),(82,z(15000,15)),(97,banco),(100,'01234'),(199,z(150,15)),(214,motivos)])
def U(seq, recebido, credito='13032025'):
    return r240([(1,'39900013'),(9,z(seq,5)),(14,'U'),(18,z(120,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),(78,z(recebido,15)),
        (93,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,'12032025'),(146,credito)])
w('hsbc_retorno_240.ret',[fh,lh,U(1,999),T(2,'06',1234567,'000','00        '),U(3,15000),U(4,15150),
    T(5,'03',1234568,'   ','03  15    '),U(6,0,'00000000'),r240([(1,'39900015')]),r240([(1,'39999999')])])

if __name__=='__main__':
    print('csb 71', csb(4567,71))
    print('cnr', cnr(1234567,3903125,datetime.date(2025,3,10)))
    print('jul', juliana(datetime.date(2025,3,5)), juliana(datetime.date(2024,12,31)), juliana(datetime.date(2030,1,1)))
    print('barras csb', barras(datetime.date(2025,3,10),15000,csb(4567,71)+'1234'+'12345'+'06'+'00'+'1'))
    print('barras cnr', barras(datetime.date(2025,3,10),15000,'3903125'+z(1234567,13)+juliana(datetime.date(2025,3,10))+'2'))
