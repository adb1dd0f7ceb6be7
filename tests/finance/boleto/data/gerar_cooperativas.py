# Builds the reference remittances and the returns of the Bradesco-layout cooperatives (Uniprime,
# Sisprime, CresolSCRS, Cresol, Bradesco through Sicoob) from the record positions, independently
# of the C++ writers and readers, and prints the hand-checked barcodes.
import os, datetime
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), n)
    return s
def z(v,w): s=str(v).rjust(w,'0'); assert len(s)==w; return s
def a(v,w): return v.ljust(w)[:w]
def w(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))
def dv_nn(s):
    tot=0; p=2
    for ch in reversed(s):
        tot+=int(ch)*p; p=2 if p==7 else p+1
    r=tot%11
    return 'P' if r==1 else '0' if r==0 else str(11-r)
def fator(d): return z((d-datetime.date(2000,7,3)).days%9000+1000,4)
def dv_geral(c43):
    tot=0; p=2
    for ch in reversed(c43):
        tot+=int(ch)*p; p=2 if p==9 else p+1
    r=11-tot%11
    return '1' if r in (0,1,10,11) else str(r)
def barras(banco, venc, centavos, livre):
    c=banco+'9'+fator(venc)+z(centavos,10)+livre
    return c[:4]+dv_geral(c)+c[4:]

ENDERECO='RUA DAS FLORES 100 CENTRO CURITIBA PR'
NOME='JOSé DA CONCEIçãO'

# --- Uniprime CNAB 400 remittance (see Uniprime.Remittance400MatchesTheReferenceFile)
def uni_det(seq, nn, multa_flag, multa, venc, valor, esp, instr, mora, ddesc, desc, inscr, doc, nome, msg, ocorr='01', envio='2'):
    return rec(400,[(1,'1'),(21,'0'),(22,'009'),(25,'01234'),(30,'0012345'),(37,'6'),(38,a('TIT-'+str(int(nn)),25)),
        (63,'000'),(66,multa_flag),(67,z(multa,4)),(71,nn),(82,dv_nn('09'+nn)),(83,z(0,10)),(93,envio),(106,'2'),
        (109,ocorr),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,'00000000'),(148,esp),(150,'N'),
        (151,'020125'),(157,instr),(161,z(mora,13)),(174,ddesc),(180,z(desc,13)),(193,z(0,13)),(206,z(0,13)),
        (219,inscr),(221,z(doc,14)),(235,a(nome,40)),(275,a(ENDERECO,40)),(327,'80010000'),(335,a(msg,60)),(395,z(seq,6))])
uh=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'099'),
            (80,a('UNIPRIME',15)),(95,'######'),(109,'MX'),(111,z(7,7)),(395,'000001')])
u1=uni_det(2,'00000000001','0',0,'100325',15000,'01','0000',0,'000000',0,'01',52998224725,NOME,'')
u2=uni_det(3,'00000000002','2',250,'200325',10000,'01','0605',10,'150325',500,'02',11444777000161,'MERCADO BOA VISTA LTDA','LINHA UM')
um=rec(400,[(1,'2'),(2,a('LINHA DOIS',80)),(82,a('LINHA TRES',80)),(367,'009'),(370,'01234'),(375,'0012345'),(382,'6'),
            (383,'00000000002'),(394,'P'),(395,z(4,6))])
u3=uni_det(5,'00000000003','0',0,'050425',99900,'02','9999',0,'000000',0,'01',52998224725,NOME,'Só ESTA LINHA',ocorr='31')
w('uniprime_remessa_400.rem',[uh,u1,u2,um,u3,rec(400,[(1,'9'),(395,z(6,6))])])

# --- Bradesco-layout CNAB 400 return (Uniprime, Sisprime and the Cresol classes read it)
def ret_hdr(banco, nome, codigo):
    return rec(400,[(1,'02RETORNO01COBRANCA'),(27,codigo),(47,a('LOJA EXEMPLO LTDA',30)),(77,banco),(80,a(nome,15)),
                    (95,'110325'),(109,z(7,5)),(380,'120325'),(395,'000001')])
def ret_det(seq, nn, code, venc, valor, recebido, credito, motivos='          ', aceite=' ', agencia='01234', juros=0):
    return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(21,'0'),(22,'009'),(25,agencia),(30,'0012345'),(37,'6'),
        (38,a('TIT-'+str(int(nn)),25)),(71,nn),(82,dv_nn('09'+nn)),(109,code),(111,'110325'),(117,a('NF1001-1',10)),
        (147,venc),(153,z(valor,13)),(176,z(150,13)),(189,z(0,13)),(215,z(0,13)),(228,z(0,13)),(241,z(0,13)),
        (254,z(recebido,13)),(267,z(juros,13)),(280,z(0,13)),(295,aceite),(296,credito),(319,motivos),(395,z(seq,6))])
def retorno400(prefixo, banco, nome, codigo, agencia='01234', danificados=True, motivos2='0048000000'):
    h=ret_hdr(banco,nome,codigo)
    r1=ret_det(2,'00000000001','06','100325',15000,15120,'120325','0000000000',agencia=agencia,juros=120)
    r2=ret_det(3,'00000000002','03','200325',25090,0,'000000',motivos2,agencia=agencia)
    r7=rec(400,[(1,'7'),(395,z(4,6))])
    r3=ret_det(5,'00000000003','19','050425',99900,0,'000000','XXXXXXXXXX','A',agencia=agencia)
    r4=ret_det(6,'00000000004','02','000000',1000,0,'000000','00        ',agencia=agencia)
    t=rec(400,[(1,'9'),(2,'2'),(3,'01'),(5,banco),(395,z(7,6))])
    w(prefixo+'_retorno_400.ret',[h,r1,r2,r7,r3,r4,t])
    if not danificados: return
    w(prefixo+'_retorno_400_truncado.ret',[h,r1,r2,r7,r3,r4[:250]])
    w(prefixo+'_retorno_400_motivo_nao_numerico.ret',[h,r1,r2[:320]+'X'+r2[321:],r7,r3,r4,t])
retorno400('uniprime','099','UNIPRIME',z(5678,20))

# --- Uniprime CNAB 240 return
def r240(fields): return rec(240,fields)
def uni240(prefixo, banco):
    fh=r240([(1,banco+'00000'),(18,'2'),(19,'11222333000181'),(33,a('CONV123',20)),(73,a('LOJA EXEMPLO LTDA',30)),
             (143,'2'),(144,'11032025'),(158,z(7,6))])
    lh=r240([(1,banco+'0001'),(8,'1'),(9,'T')])
    def T(seq, code, nn, venc, valor, motivos='          '):
        return r240([(1,banco+'0001'),(8,'3'),(9,z(seq,5)),(14,'T'),(16,code),(38,nn),(58,'9'),(59,a('NF1001-1',15)),
                     (74,venc),(82,z(valor,15)),(106,a('TIT-'+str(int(nn)),25)),(199,z(150,15)),(214,motivos)])
    def U(seq, recebido, letra='U'):
        return r240([(1,banco+'0001'),(8,'3'),(9,z(seq,5)),(14,letra),(18,z(120,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),
                     (78,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,'11032025'),(146,'12032025')])
    recs=[fh,lh,U(1,1),T(2,'06','00000000001','10032025',15000,'00        '),U(3,15120),
          T(4,'25','00000000002','00000000',10000,'0048      '),U(5,777,'Y'),U(6,10000)]
    lt=r240([(1,banco+'0001'),(8,'5')]); ft=r240([(1,banco+'9999'),(8,'9')])
    w(prefixo+'_retorno_240.ret',recs+[lt,ft])
uni240('uniprime','099')

# --- Sisprime CNAB 400 remittance (see Sisprime.Remittance400MatchesTheReferenceFile)
def sis_det(seq, nn, venc, valor, instr, endereco, bairro, cidade, uf):
    return rec(400,[(1,'1'),(21,'0'),(22,'009'),(25,'01234'),(30,'0012345'),(37,'6'),(38,a('TIT-'+str(int(nn)),25)),
        (63,'084'),(66,'0'),(67,'0000'),(71,nn),(82,dv_nn('09'+nn)),(93,'2'),(109,'01'),(111,a('NF1001-1',10)),
        (121,venc),(127,z(valor,13)),(148,'01'),(150,'N'),(151,'020125'),(157,instr),(161,z(0,13)),(174,'000000'),
        (180,z(0,13)),(206,z(0,13)),(219,'01'),(221,z(52998224725,14)),(235,a(NOME,40)),(275,a(endereco,40)),
        (327,'80010000'),(335,a(bairro,20)),(355,a(cidade,38)),(393,uf),(395,z(seq,6))])
sh=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'084'),
            (80,a('SISPRIME',15)),(95,'######'),(109,'MX'),(111,z(3,7)),(395,'000001')])
s1=sis_det(2,'00000000001','100325',15000,'0110','RUA DAS FLORES 100 SALA 2','CENTRO','CURITIBA','PR')
sm=rec(400,[(1,'2'),(2,a('LINHA UM',80)),(395,z(3,6))])
s2=sis_det(4,'00000000002','070325',10000,'0206','RUA DAS FLORES 100 SALA 2','JARDIM DAS AMERICAS ','CURITIBA','PR')
w('sisprime_remessa_400.rem',[sh,s1,sm,s2,rec(400,[(1,'9'),(395,z(5,6))])])
retorno400('sisprime','084','SISPRIME',z(5678,20),danificados=False)

# --- CresolSCRS CNAB 400 remittance (see CresolSCRS.Remittance400MatchesTheReferenceFile)
def cre_det(seq, nn, venc, valor, multa_flag, multa, esp, ocorr):
    return rec(400,[(1,'1'),(21,'0'),(22,'009'),(25,'01234'),(30,'0012345'),(37,'6'),(38,a('TIT-'+str(int(nn)),25)),
        (66,multa_flag),(67,z(multa,4)),(71,nn),(82,dv_nn('09'+nn)),(93,'2'),(106,'2'),(109,ocorr),
        (111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(148,esp),(151,'020125'),(161,z(0,13)),(174,'000000'),
        (180,z(0,13)),(193,z(0,13)),(206,z(0,13)),(219,'01'),(221,z(52998224725,14)),(235,a(NOME,40)),
        (275,a(ENDERECO,40)),(327,'80010000'),(395,z(seq,6))])
def cre_remessa(nome_arquivo, banco, nome):
    ch=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(70450,20)),(47,'LOJA EXEMPLO LTDA'.rjust(30)),(77,banco),
                (80,a(nome,15)),(95,'######'),(111,z(7,7)),(395,'000001')])
    c1=cre_det(2,'00000000001','100325',15000,'0',0,'02','01')
    c2=cre_det(3,'00000000002','200325',20000,'2',250,'XY','11')
    cm=rec(400,[(1,'2'),(2,a('LINHA DOIS',80)),(82,a('LINHA TRES',80)),(322,'0'*38),(367,'009'),(370,'01234'),
                (375,'0012345'),(382,'6'),(383,'00000000002'),(394,'P'),(395,z(4,6))])
    c3=cre_det(5,'00000000003','050425',99900,'0',0,'DM','01')
    w(nome_arquivo,[ch,c1,c2,cm,c3,rec(400,[(1,'9'),(395,z(6,6))])])
cre_remessa('cresolscrs_remessa_400.rem','237','BRADESCO')
retorno400('cresolscrs','237','BRADESCO',z(70450,20),danificados=False,motivos2='A100      ')

# --- Cresol: CNAB 400 under 133, CNAB 240 segments and trailers (the headers are the common ones)
cre_remessa('cresol_remessa_400.rem','133','CRESOL')
NOME240='José da Conceição'
def P(seq, mov, nn12, venc, valor, esp, aceite, codmora, mora, tdesc, ddesc, desc, seu, protesto):
    return r240([(1,'1330001'),(8,'3'),(9,z(seq,5)),(14,'P'),(16,mov),(18,'01234'),(23,'0'),(24,z(12345,12)),(36,'6'),
        (38,'00000000'),(46,nn12),(58,'9'),(59,'00'),(61,'2'),(62,'2'),(63,a('NF1001-1',15)),(78,venc),(86,z(valor,15)),
        (101,'00000'),(107,esp),(109,aceite),(110,'02012025'),(118,codmora),(119,'00000000'),(127,z(mora,15)),(142,tdesc),
        (143,ddesc),(151,z(desc,15)),(166,z(0,15)),(181,z(0,15)),(196,a(seu,25)),(221,protesto),(224,'0'),(228,'0900000000000')])
def Q(seq, mov, pessoa, doc, nome):
    return r240([(1,'1330001'),(8,'3'),(9,z(seq,5)),(14,'Q'),(16,mov),(18,pessoa),(19,z(doc,15)),(34,a(nome,40)),
        (74,a('Rua das Flores 100 Sala 2',40)),(114,a('Centro',15)),(129,'80010000'),(137,a('Curitiba',15)),(152,'PR'),
        (154,'0'),(155,'0'*15),(210,'000')])
def R(seq, mov, multa_data, multa):
    return r240([(1,'1330001'),(8,'3'),(9,z(seq,5)),(14,'R'),(16,mov),(18,'0'),(19,'0'*23),(42,'0'),(43,'0'*23),(66,'2'),
        (67,multa_data),(75,z(multa,15)),(200,'0'*16),(217,'0'*12),(231,'0')])
segs=[P(1,'01','000000000011','10032025',15000,'02','N','0',0,'0','00000000',0,'TIT-1','300'),
      Q(2,'01','1',52998224725,NOME240),
      P(3,'01','00000000002P','20032025',10000,'02','A','2',33,'1','15032025',500,'TIT-2','105'),
      Q(4,'01','2',11444777000161,'Mercado Boa Vista Ltda'),
      R(5,'01','21032025',200),
      P(6,'02','000000000000','05042025',99900,'99','N','0',0,'0','00000000',0,'TIT-0','300'),
      Q(7,'02','1',52998224725,NOME240)]
lt=r240([(1,'1330001'),(8,'5'),(18,z(9,6)),(24,z(0,6)),(30,'0'*17),(47,'0'*69)])
ft=r240([(1,'1339999'),(8,'9'),(18,'000001'),(24,z(11,6)),(30,'000000')])
w('cresol_remessa_240_segmentos.rem',segs+[lt,ft])

def cresol240():
    fh=r240([(1,'13300000'),(18,'2'),(19,'11222333000181'),(33,a('704-50',20)),(53,'01234'),(58,'5'),(59,z(12345,12)),
             (71,'6'),(73,a('LOJA EXEMPLO LTDA',30)),(143,'2'),(144,'11032025'),(158,z(7,6))])
    lh=r240([(1,'1330001'),(8,'1'),(9,'T')])
    def T(seq, code, nn, venc, valor, motivos):
        return r240([(1,'1330001'),(8,'3'),(9,z(seq,5)),(14,'T'),(16,code),(38,nn),(58,'1'),(59,a('NF1001-1',15)),
                     (74,venc),(82,z(valor,15)),(106,a('TIT-'+str(int(nn)),25)),(199,z(150,15)),(214,motivos)])
    def U(seq, recebido, letra='U'):
        return r240([(1,'1330001'),(8,'3'),(9,z(seq,5)),(14,letra),(18,z(120,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),
                     (78,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,'11032025'),(146,'12032025')])
    recs=[fh,lh,T(1,'03','00000000001','10032025',15000,'A100  03  '),U(2,0),
          T(3,'06','00000000002','20032025',10000,'00        '),U(4,777,'Y'),U(5,10000)]
    lt=r240([(1,'1330001'),(8,'5')]); ft=r240([(1,'1339999'),(8,'9')])
    w('cresol_retorno_240.ret',recs+[lt,ft])
cresol240()
retorno400('cresol','133','CRESOL',z(70450,20),danificados=False,motivos2='A100      ')

# --- Bradesco through Sicoob (see BradescoSICOOB.Remittance400MatchesTheReferenceFile)
def corpo(nn): return '25'+'012'+nn
bh=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(12345,13)),(40,z(5678,7)),(47,a('LOJA EXEMPLO LTDA',30)),
            (77,'756'),(80,a('BANCOOB',15)),(95,'######'),(109,'SX'),(111,z(7,7)),(395,'000001')])
def bs_det(seq, nn, controle, doc, code, venc, valor, esp, instr, msg, aval_doc, aval_nome):
    return rec(400,[(1,'1'),(2,'0'*19),(21,z(12345,10)),(31,z(5678,7)),(38,a(controle,25)),(63,'0'*8),(71,corpo(nn)),
        (82,dv_nn('9'+corpo(nn))),(83,z(0,10)),(93,'2'),(94,'N'),(109,code),(111,a(doc,10)),(121,venc),(127,z(valor,13)),
        (140,'0'*8),(148,esp),(150,'N'),(151,'020125'),(157,instr),(161,z(0,13)),(174,'000000'),(180,z(0,13)),(193,'0'*13),
        (206,z(0,13)),(219,'01'),(221,z(52998224725,14)),(235,a(NOME,40)),(275,a(ENDERECO,40)),(315,a(msg,12)),
        (327,'80010000'),(336,z(aval_doc,14)),(350,'01'),(352,a(aval_nome,43)),(395,z(seq,6))])
b1=bs_det(2,'000345','TIT-345','NF1001-1','01','100325',10000,'01','0000','PRIMEIRA LINHA',52998224725,'MARIA SOUZA')
bm=rec(400,[(1,'2'),(2,a('SEGUNDA',80)),(367,'009'),(370,'0'*25),(395,z(3,6))])
b2=bs_det(4,'000346','NF1001-1','NF1001-1','01','100325',5000,'DM','0605','',0,'')
b3=bs_det(5,'000347','TIT-347','TIT-347','19','100325',7000,'01','0700','',0,'')
w('bradescosicoob_remessa_400.rem',[bh,b1,bm,b2,b3,rec(400,[(1,'9'),(395,z(6,6))])])

def bs_ret(seq, nn, code, motivos, aceite=' '):
    return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(38,a('TIT-'+str(int(nn)),25)),(76,nn),(108,'9'),(109,code),
        (111,'110325'),(117,a('NF1001-1',10)),(147,'100325'),(153,z(10000,13)),(176,z(150,13)),(189,z(0,13)),
        (215,z(0,13)),(228,z(0,13)),(241,z(0,13)),(254,z(10000,13)),(267,z(0,13)),(280,z(0,13)),(295,aceite),
        (296,'120325'),(319,motivos),(395,z(seq,6))])
brh=rec(400,[(1,'02RETORNO01COBRANCA'),(47,a('LOJA EXEMPLO LTDA',30)),(77,'756'),(80,a('BANCOOB',15)),(95,'110325'),
             (101,'1234'),(105,'5'),(106,'0012345'),(113,'6'),(395,'000001')])
w('bradescosicoob_retorno_400.ret',[brh,bs_ret(2,'000345','02','0000000000'),bs_ret(3,'000346','06','0000000000'),
    rec(400,[(1,'2'),(395,z(4,6))]),bs_ret(5,'000347','03','0000000000'),bs_ret(6,'000348','19','          ','A'),
    bs_ret(7,'000349','29','09        '),rec(400,[(1,'9'),(395,z(8,6))])])

# --- Sisprime CNAB 240 return, in the common reader's positions
def sisprime240():
    fh=r240([(1,'08400000'),(18,'2'),(19,'11222333000181'),(33,a('5678',20)),(73,a('LOJA EXEMPLO LTDA',30)),
             (143,'2'),(144,'11032025'),(158,z(7,6))])
    T=r240([(1,'0840001'),(8,'3'),(9,'00001'),(14,'T'),(16,'06'),(39,'09'),(46,'00000000001'),(58,'1'),
            (59,a('NF1001-1',15)),(74,'10032025'),(82,z(15000,15)),(106,a('TIT-1',25)),(199,z(150,15)),(214,'00        ')])
    U=r240([(1,'0840001'),(8,'3'),(9,'00002'),(14,'U'),(18,z(120,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),
            (78,z(15120,15)),(108,z(0,15)),(123,z(0,15)),(138,'11032025'),(146,'12032025')])
    w('sisprime_retorno_240.ret',[fh,r240([(1,'0840001'),(8,'1')]),T,U,r240([(1,'0840001'),(8,'5')]),r240([(1,'0849999'),(8,'9')])])
sisprime240()

if __name__=='__main__':
    print('sisprime', barras('084',datetime.date(2025,3,10),10000,'1234'+'09'+'00000000002'+'0012345'+'0'))
    for banco in ('237','133'):
        print('cresol', banco, barras(banco,datetime.date(2025,3,10),10000,'1234'+'09'+'00000000002'+'0012345'+'0'))
    print('bradescosicoob', dv_nn('924012000345'), barras('237',datetime.date(2025,3,10),10000,'1234'+'09'+corpo('000345')+'0012345'+'0'))
    print('uniprime', barras('099',datetime.date(2025,3,10),10000,'1234'+'09'+'00000000002'+'0012345'+'0'))
